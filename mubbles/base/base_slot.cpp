/*
 * Runs one slot through its states: empty, earning, and being sold. An empty slot watches for a
 * creature shown from the hotbar and offers to place it; an occupied one runs the inherited
 * trigger and the collect box. SetMubble and Clear are the two ways in and out of occupation, and
 * they reset the fields that belong to one creature. The selling flag covers the time between the
 * payment and the end of the shrinking, when the creature is still there but no longer earns,
 * upgrades or can be picked up. Changes that touch money or ownership are saved through the base.
 */
#include "mubbles/base/base_slot.hpp"

#include "engine/core/gizmos.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/model.hpp"
#include "engine/ui/text.hpp"
#include "mubbles/base/pick_up_interaction_panel.hpp"
#include "mubbles/base/player_base.hpp"
#include "mubbles/catalog/mubble_data.hpp"
#include "mubbles/inventory/mubble_inventory.hpp"
#include "mubbles/inventory/player_mubble_carrier.hpp"
#include "player/economy/cash_manager.hpp"
#include "player/economy/rebirth_manager.hpp"
#include "services/effects/punch.hpp"
#include "services/interaction/interaction_panel.hpp"
#include "services/text/game_localization.hpp"
#include "services/text/number_formatter.hpp"
#include "services/ui/optional_parts.hpp"

namespace {

using NumberFormatter::Format;
using NumberFormatter::Money;

void SaveBase()
{
    // A slot does not write its own keys; the base writes all of its slots together.
    if (const PlayerBase* base = Scene::Find<PlayerBase>())
        base->Save();
}

void Pay(double amount)
{
    if (CashManager* wallet = CashManager::Instance())
        wallet->Add(amount);
}

/// The kind that the player holds from the hotbar, or null.
const MubbleData* ShownFromHotbar()
{
    // A creature carried in another mode gives null, so it brings up no offer to place it here.
    const PlayerMubbleCarrier* carrier = PlayerMubbleCarrier::Instance();
    const bool shown = carrier && carrier->Mode() == PlayerMubbleCarrier::CarryMode::FromInventory;
    return shown ? carrier->CurrentMubble() : nullptr;
}

} // namespace

double BaseSlot::IncomePerSecond() const
{
    return ScaledByLevel(upgradeIncomeMultiplier);
}

int BaseSlot::BaseIncome() const
{
    return currentMubble ? currentMubble->income : 0;
}

double BaseSlot::UpgradeCost() const
{
    return ScaledByLevel(upgradeCostMultiplier);
}

int BaseSlot::SellPrice() const
{
    return currentMubble ? currentMubble->price : 0;
}

Vec3 BaseSlot::CollectZoneCenter() const
{
    return Owner().Position() + Owner().Rotation() * collectZoneOffset;
}

void BaseSlot::SetMubble(const MubbleData* data, double initialAccumulatedMoney, int level)
{
    if (!data) {
        Clear();
        return;
    }
    // The former occupant's model goes first, or it would stay at the placement point beside the
    // new one.
    if (mubbleInstance)
        mubbleInstance->Destroy();
    mubbleInstance = data->model && placementPoint ? &data->model->Instantiate(placementPoint) : nullptr;
    currentMubble = data;
    accumulatedMoney = initialAccumulatedMoney;
    // A level below 1, as from a damaged save, counts as 1, because the growth formula starts
    // there.
    upgradeLevel = std::max(1, level);
    isSelling = false;
    SetData(data->mubbleName, data->price, InteractionType::Sell);
    // A player who is in range now comes anew, to the prompts of an occupied slot.
    offeredMubble = nullptr;
    playerInside = false;

    UpdateInfoUI();
    UpdateCollectUI();
    UpdateUpgradeUI();
    ShowDisplays(true);
}

void BaseSlot::Clear()
{
    // Nothing is saved here. Callers that need the empty slot stored do that themselves.
    if (mubbleInstance)
        mubbleInstance->Destroy();
    mubbleInstance = nullptr;
    currentMubble = nullptr;
    offeredMubble = nullptr;
    accumulatedMoney = 0;
    upgradeLevel = 1;
    playerInCollectZone = false;
    isSelling = false;
    ShowDisplays(false);
}

void BaseSlot::AddIncome()
{
    if (!IsEarning())
        return;
    const RebirthManager* rebirth = RebirthManager::Instance();
    accumulatedMoney += rebirth ? rebirth->ApplyMultiplier(IncomePerSecond()) : IncomePerSecond();
    UpdateCollectUI();
}

double BaseSlot::CollectMoney()
{
    if (!IsEarning() || accumulatedMoney <= 0)
        return 0;
    const MubbleData& kind = *currentMubble;
    // The pile is emptied before the payment, so the save that follows stores zero and a second
    // call finds nothing to pay.
    const double amount = std::exchange(accumulatedMoney, 0);
    Pay(amount);
    // In the frame of the payment, or a stop would pay the pile again.
    SaveBase();
    PlayCollectAnimation();
    UpdateCollectUI();
    onMoneyCollected.Raise(amount);
    OnMoneyCollectedEvent.Raise(amount);
    Log::Info("[BaseSlot] Собрано {} с {}", Money(amount), kind.mubbleName);
    return amount;
}

bool BaseSlot::TryUpgrade()
{
    if (!IsEarning())
        return false;
    CashManager* wallet = CashManager::Instance();
    // The cost is read at the present level, before the increment below raises it. A refused
    // payment leaves the slot as it was.
    if (!wallet || !wallet->TrySpend(UpgradeCost())) {
        Log::Info("[BaseSlot] Недостаточно денег для прокачки. Нужно: {}, есть: {}", Format(UpgradeCost()),
                  Format(CashManager::CashOrZero()));
        return false;
    }
    ++upgradeLevel;
    UpdateUpgradeUI();
    UpdateInfoUI();
    PlayCollectAnimation();
    SaveBase();
    Log::Info("[BaseSlot] {} прокачан до уровня {}. Доход: {}/сек, след. цена: {}", characterName, upgradeLevel,
              Format(IncomePerSecond()), Format(UpgradeCost()));
    return true;
}

void BaseSlot::PickUpMubble()
{
    if (!IsEarning())
        return;
    MubbleInventory* inventory = MubbleInventory::Instance();
    // Tested before anything changes, so with a full inventory the creature stays and goes on
    // earning.
    if (!inventory || !inventory->HasFreeSlot()) {
        Log::Info("[BaseSlot] Инвентарь переполнен");
        return;
    }
    const MubbleData* kind = currentMubble;
    // Taken out of the slot so that Clear does not destroy it. The slot is free at once, while the
    // model shrinks on its own and is destroyed at the end.
    Object* model = std::exchange(mubbleInstance, nullptr);
    isSelling = true;
    HidePrompts();
    inventory->TryAdd(kind, upgradeLevel);
    Log::Info("[BaseSlot] Маббл {} забран со слота", kind->mubbleName);
    Clear();
    OnMubblePickedUpEvent.Raise(kind);
    SaveBase();
    if (model)
        ShrinkAway(*model).OnDone(*model, [model] { model->Destroy(); });
}

void BaseSlot::PlayCollectAnimation()
{
    // A punch during a sale would compete with the shrinking of the same model.
    if (!isSelling)
        PlayPunch(mubbleInstance, punchScale, punchDuration, {.vibrato = punchVibrato, .elasticity = 1});
}

bool BaseSlot::WantsPrompt() const
{
    return (IsOccupied() ? !isSelling : offeredMubble != nullptr) && InteractionTrigger::WantsPrompt();
}

void BaseSlot::OnInteractionCompleted()
{
    // While a sale is under way the slot is occupied but not earning, so neither branch runs and
    // the creature cannot be paid for twice.
    if (interactionType == InteractionType::Place && !IsOccupied()) {
        PlaceFromInventory();
    } else if (IsEarning()) {
        Sell();
        InteractionTrigger::OnInteractionCompleted();
    }
}

std::string BaseSlot::GetMubbleNameForSave() const
{
    return IsEarning() ? currentMubble->mubbleName : "";
}

void BaseSlot::Wake()
{
    // Follows the occupation rather than just hiding, so a creature set before this call keeps its
    // displays.
    ShowDisplays(IsOccupied());
    OnClick(upgradeButton, *this, &BaseSlot::TryUpgrade);
    interactionType = InteractionType::Sell;
}

void BaseSlot::OnEnabled()
{
    GameLocalization::LanguageChanged.Subscribe(whileEnabled, [this] { UpdateInfoUI(); });
}

void BaseSlot::Tick()
{
    if (!playerTransform)
        return;
    if (!IsOccupied()) {
        OfferPlacing();
        return;
    }
    // During a sale the inherited trigger rests, so it cannot bring the prompts back over a
    // shrinking creature.
    if (!isSelling)
        InteractionTrigger::Tick();
    CheckPlayerInCollectZone();
}

void BaseSlot::DrawGizmos()
{
    InteractionTrigger::DrawGizmos();
    Gizmos::WireBox(CollectZoneCenter(), collectZoneSize, Colors::Green, Owner().Rotation());
}

void BaseSlot::OnPlayerEnter()
{
    InteractionTrigger::OnPlayerEnter();
    PickUpInteractionPanel* pickUpPrompt = PickUpInteractionPanel::Instance();
    const PlayerMubbleCarrier* carrier = PlayerMubbleCarrier::Instance();
    // Without a carrier the prompt is still shown; with one, only if it has room for more.
    if (pickUpPrompt && (!carrier || carrier->CanPickUpMore()))
        pickUpPrompt->Show(this, panelPoint);
}

double BaseSlot::ScaledByLevel(float growth) const
{
    // Level 1 has the exponent 0 and gives the base income. For an income of 10 at level 3, a
    // growth of 1.25 gives 15.625 a second and a growth of 1.5 gives a cost of 22.5. An empty slot
    // gives 0.
    return BaseIncome() * std::pow(static_cast<double>(growth), upgradeLevel - 1);
}

void BaseSlot::OfferPlacing()
{
    const MubbleData* shown = ShownFromHotbar();
    const MubbleData* offer = shown && IsPlayerWithinRadius() ? shown : nullptr;
    // An empty slot does not reach the inherited Tick, so the flag is kept here.
    playerInside = offer != nullptr;
    if (offer == offeredMubble)
        return;

    // True only when there was no offer before. If the player switches from one kind to another in
    // range, the prompt is refreshed in place instead of being shown anew.
    const bool isNewOffer = !std::exchange(offeredMubble, offer);
    if (!offer) {
        HidePrompt();
        return;
    }
    SetData(offer->mubbleName, 0, InteractionType::Place);
    if (InteractionPanel* prompt = InteractionPanel::Instance()) {
        if (isNewOffer)
            prompt->Show(this);
        else
            prompt->RefreshIfActive(this);
    }
}

void BaseSlot::CheckPlayerInCollectZone()
{
    // The player is brought into the slot's space, so the box turns with the slot.
    const Vec3 player = Owner().ToLocal(playerTransform->Position());
    const bool inside = Bounds::Around(collectZoneOffset, collectZoneSize).Contains(player);
    // Pays on the step into the box, not while the player stands in it. Income that gathers
    // meanwhile waits until the player leaves and returns.
    if (!std::exchange(playerInCollectZone, inside) && inside)
        CollectMoney();
}

void BaseSlot::PlaceFromInventory()
{
    const MubbleData* kind = ShownFromHotbar();
    if (!kind || !MubbleInventory::Instance())
        return;
    // A kind from ShownFromHotbar proves that the carrier exists, so the pointer needs no test.
    PlayerMubbleCarrier& carrier = *PlayerMubbleCarrier::Instance();
    // Read before DropOne, after which the carrier may hold something else or nothing.
    const int level = carrier.CurrentUpgradeLevel();
    carrier.DropOne();
    // The slot must be filled before the base is notified, because the notice saves the slots.
    SetMubble(kind, 0, level);
    if (PlayerBase* base = Scene::Find<PlayerBase>())
        base->NotifyMubblePlaced(kind, this);
    Log::Info("[BaseSlot] {} placed from inventory into {}", kind->mubbleName, Owner().Name());
}

void BaseSlot::Sell()
{
    // Kept for the event, which is raised after Clear has dropped the slot's own pointer.
    const MubbleData* kind = currentMubble;
    // Must be set before the save below: the getters for the save then report no name, no money
    // and level 1, although the creature is still in place.
    isSelling = true;
    HidePrompts();
    Pay(kind->price);
    // In the frame of the payment, or a stop would leave the creature to be sold again.
    SaveBase();
    Log::Info("[BaseSlot] Продан маббл {} за ${}", kind->mubbleName, Format(kind->price));

    const auto finish = [this, kind] {
        Clear();
        onMubbleSold.Raise(kind);
    };
    // Without a model there is no tween to wait for, so the slot empties at once.
    if (mubbleInstance)
        ShrinkAway(*mubbleInstance).OnDone(*this, finish);
    else
        finish();
}

void BaseSlot::HidePrompts()
{
    HidePrompt();
    if (PickUpInteractionPanel* prompt = PickUpInteractionPanel::Instance(); prompt && prompt->IsActiveForSlot(this))
        prompt->Hide();
}

Tween BaseSlot::ShrinkAway(Object& model) const
{
    // A punch still running on the model would disturb its scale, so earlier tweens end first.
    Tweens::KillAll(model);
    return Tweens::Scale(model, 0, sellScaleDuration).Eased(Ease::InBack);
}

void BaseSlot::ShowDisplays(bool shown)
{
    SetShown(infoRoot, shown);
    SetShown(collectButtonRoot, shown);
    SetShown(upgradeRoot, shown);
}

void BaseSlot::UpdateInfoUI()
{
    // A change of language reaches empty slots too, and they have no kind to describe.
    if (!currentMubble)
        return;
    SetText(nameText, currentMubble->mubbleName);
    SetText(rarityText, currentMubble->GetRarityName());
    if (rarityText)
        rarityText->color = currentMubble->GetRarityColor();
    SetText(incomeText, NumberFormatter::MoneyPerSecond(IncomePerSecond()));
    SetText(priceText, '$' + Format(currentMubble->price));
}

void BaseSlot::UpdateUpgradeUI()
{
    SetText(upgradeLevelText, std::to_string(upgradeLevel));
    SetText(upgradePriceText, Money(UpgradeCost()));
}

void BaseSlot::UpdateCollectUI()
{
    SetText(collectAmountText, Money(accumulatedMoney));
}
