/*
 * Keeps the one creature in the player's hands, in `held`, and the carry capacity with its price.
 * A Transit creature is not in the inventory yet; one FromInventory mirrors the selected hotbar
 * cell. StoreTransitInInventory leads from the first state to the second. Control runs both ways:
 * SelectSlot, Deselect and RemoveAt can raise the inventory's OnSelectionChanged, whose handler
 * here changes the hands, so `held` has to be up to date before they are called.
 */
#include "mubbles/inventory/player_mubble_carrier.hpp"

#include "engine/core/log.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/model.hpp"
#include "engine/ui/text.hpp"
#include "mubbles/catalog/mubble_data.hpp"
#include "mubbles/inventory/mubble_inventory.hpp"
#include "player/character/carrying_pose.hpp"
#include "player/economy/cash_manager.hpp"
#include "sdk/tovask_sdk.hpp"
#include "services/analytics/game_analytics.hpp"
#include "services/effects/punch.hpp"
#include "services/shared/saved.hpp"
#include "services/text/number_formatter.hpp"
#include "services/ui/optional_parts.hpp"

namespace {

/// A stored capacity beyond this is damage.
constexpr int HighestCarryCapacity = 1'000'000;

} // namespace

std::vector<const MubbleData*> PlayerMubbleCarrier::AllCarriedMubbles() const
{
    if (!IsTransitCarrying())
        return {};
    return {held->data};
}

bool PlayerMubbleCarrier::CanPickUpMore() const
{
    // A creature from the inventory is no obstacle, as MakeHandsReady just puts it away. One in
    // transit must be stored first, hence the free cell asked for below.
    if (!IsTransitCarrying())
        return true;
    const MubbleInventory* inventory = MubbleInventory::Instance();
    return inventory && inventory->HasFreeSlot();
}

void PlayerMubbleCarrier::PickUp(const MubbleData* data, int upgradeLevel)
{
    // A null creature is refused before MakeHandsReady, which would otherwise empty the hands for
    // nothing.
    if (data && MakeHandsReady())
        SetHeld(*data, upgradeLevel, CarryMode::Transit, MubbleInventory::None);
}

bool PlayerMubbleCarrier::StoreTransitInInventory()
{
    MubbleInventory* inventory = MubbleInventory::Instance();
    if (!IsTransitCarrying() || !inventory)
        return false;

    const int index = inventory->TryAdd(held->data, held->upgradeLevel);
    // Nothing has changed at this point, so the creature stays in the hands.
    if (index == MubbleInventory::None) {
        Log::Warning("[PlayerMubbleCarrier] Inventory is full");
        return false;
    }
    if (index == MubbleInventory::AddedToBackpack) {
        // Only hotbar cells can be held from, so a creature that went to the backpack leaves the
        // hands, with the drop events raised.
        Unequip();
    } else if (held) {
        // Mode and index are set before SelectSlot, so that OnSelectionChanged finds `held`
        // matching the cell and keeps the model instead of building it again. The levels match
        // too, since both sides raise them to at least 1.
        held->mode = CarryMode::FromInventory;
        held->inventoryIndex = index;
        inventory->SelectSlot(index);
        OnCarryModeChanged.Raise(CarryMode::FromInventory);
    }
    return true;
}

void PlayerMubbleCarrier::Drop()
{
    MubbleInventory* inventory = MubbleInventory::Instance();
    // Deselecting leads back through OnSelectionChanged to Unequip, so hands and selection are
    // cleared together and the creature stays in its cell. One in transit has no cell and is
    // simply let go.
    if (Mode() == CarryMode::FromInventory && inventory)
        inventory->Deselect();
    else
        Unequip();
}

const MubbleData* PlayerMubbleCarrier::DropOne()
{
    // Kind and cell are read first because Unequip clears them. The hands are emptied before
    // RemoveAt, so the selection change it raises finds nothing to drop a second time. An index
    // without a creature, such as None, makes RemoveAt do nothing.
    const MubbleData* kind = CurrentMubble();
    const int cell = CurrentEquippedInventoryIndex();
    Unequip();
    if (MubbleInventory* inventory = MubbleInventory::Instance())
        inventory->RemoveAt(cell);
    return kind;
}

void PlayerMubbleCarrier::Unequip()
{
    // Taken before ClearHeld, as the events still need it. With empty hands nothing is raised, so
    // a repeated call is harmless.
    const MubbleData* kind = CurrentMubble();
    if (!kind)
        return;
    ClearHeld();
    OnDropped.Raise(kind);
    onMubbleDropped.Raise(kind);
    AnnounceState();
}

void PlayerMubbleCarrier::ResetCarryState()
{
    // Unlike Unequip, this raises no drop events; listeners learn only of the new state.
    ClearHeld();
    AnnounceState();
}

void PlayerMubbleCarrier::SetCarryCapacity(int value)
{
    // Assigned before the event, because CarryCashButton answers it by asking for the current
    // price.
    currentCarryCapacity = value;
    TovaskSDK::Prefs().SetInt(CarrySaveKey, value, true);
    OnCarryChanged.Raise(value);
}

double PlayerMubbleCarrier::GetCurrentPrice() const
{
    if (_priceProgression.empty())
        return 0;
    // The first price belongs to the base capacity, so base + 2 reads entry 2. At the maximum, or
    // below the base, the last price is given; an empty list gives 0.
    const bool hasOwnPrice = currentCarryCapacity >= BaseCarryCapacity && !IsMaxLevel();
    return hasOwnPrice ? _priceProgression[currentCarryCapacity - BaseCarryCapacity] : _priceProgression.back();
}

bool PlayerMubbleCarrier::TryUpgradeCarry()
{
    CashManager* wallet = CashManager::Instance();
    // The order matters: TrySpend comes last, so money is taken only once nothing else can refuse
    // the upgrade.
    if (IsMaxLevel() || !wallet || !wallet->TrySpend(GetCurrentPrice()))
        return false;
    AddCarryFree(1);
    return true;
}

void PlayerMubbleCarrier::AddCarryFree(int amount)
{
    SetCarryCapacity(currentCarryCapacity + amount);
    UpdateCarryUI(true);
}

void PlayerMubbleCarrier::ResetCarry()
{
    SetCarryCapacity(BaseCarryCapacity);
    UpdateCarryUI(false);
}

void PlayerMubbleCarrier::UpdateCarryUI(bool animate)
{
    SetText(_currentCarryText, std::to_string(currentCarryCapacity));
    SetText(_nextCarryText, std::to_string(currentCarryCapacity + 1));
    SetText(_priceText, NumberFormatter::Money(GetCurrentPrice()));
    if (animate)
        PlayPunch(_currentCarryText, _punchScale, _punchDuration);
}

void PlayerMubbleCarrier::Wake()
{
    if (!ClaimInstance())
        return;
    if (!animator)
        animator = Owner().GetInChildren<Animator>();
    // Read before UpdateCarryUI, which prints the capacity and derives the price from it.
    currentCarryCapacity = Saved::IntInRange(CarrySaveKey, BaseCarryCapacity, HighestCarryCapacity, BaseCarryCapacity);
    UpdateCarryUI(false);
}

void PlayerMubbleCarrier::FollowInventory()
{
    MubbleInventory* inventory = MubbleInventory::Instance();
    // Calling this again is harmless: until an inventory exists it does nothing, and the flag
    // prevents a second subscription.
    if (inventorySubscribed || !inventory)
        return;
    inventorySubscribed = true;
    inventory->OnSelectionChanged.Subscribe(*this, &PlayerMubbleCarrier::OnSelectionChanged);
    // The inventory outlives the scene, and its selection with it.
    OnSelectionChanged(inventory->SelectedIndex());
}

void PlayerMubbleCarrier::OnSelectionChanged(int index)
{
    const MubbleInventory* inventory = MubbleInventory::Instance();
    // A creature in transit takes precedence over the selection, so the hands ignore it until that
    // creature is stored or dropped.
    if (!inventory || IsTransitCarrying())
        return;
    if (index == MubbleInventory::None) {
        Unequip();
        return;
    }
    if (inventory->IsEmpty(index))
        return;

    // IsEmpty was false, so the entry exists and its creature is not null.
    const auto [kind, level] = *inventory->GetEntry(index);
    // All three must match. When RemoveAt shifts the creature from cell 4 to 3, the index differs
    // and it is taken up anew, which keeps inventoryIndex right for DropOne.
    if (held && held->inventoryIndex == index && held->data == kind && held->upgradeLevel == level)
        return;
    // ClearHeld and not Unequip, so changing from one cell to another does not count as a drop.
    ClearHeld();
    SetHeld(*kind, level, CarryMode::FromInventory, index);
}

bool PlayerMubbleCarrier::MakeHandsReady()
{
    if (IsTransitCarrying() && !StoreTransitInInventory())
        return false;
    if (IsCarrying()) {
        // Storing into the hotbar leaves the creature held and selected, so it is put away here.
        // The reset comes before Deselect; the other way round, OnSelectionChanged would reach
        // Unequip with a creature still in hand and announce a drop.
        ResetCarryState();
        if (MubbleInventory* inventory = MubbleInventory::Instance())
            inventory->Deselect();
    }
    return true;
}

void PlayerMubbleCarrier::SetHeld(const MubbleData& kind, int level, CarryMode mode, int inventoryIndex)
{
    // The first additional point stands in only when carryPoint is unset. With no point or no
    // model the creature is still held, just not visible. The callers clear the hands beforehand,
    // since assigning `held` does not destroy an earlier model.
    Object* parent = carryPoint || additionalCarryPoints.empty() ? carryPoint : additionalCarryPoints.front();
    Object* model = kind.model && parent ? &kind.model->Instantiate(parent, "HeldMubble") : nullptr;
    held = HeldMubble{&kind, model, std::max(1, level), mode, inventoryIndex};
    CarryingPose::Set(animator, pickUpBoolName, *this, true);

    // Only a creature new to the player counts as picked up; taking one out of the hotbar does
    // not.
    if (mode == CarryMode::Transit) {
        OnPickedUp.Raise(&kind);
        onMubblePickedUp.Raise(&kind);
        GameAnalytics::ReportMubblePickup(kind.mubbleName);
    }
    AnnounceState();
}

void PlayerMubbleCarrier::ClearHeld()
{
    // The model goes before the reset, which discards the pointer to it.
    if (Object* model = CarriedInstance())
        model->Destroy();
    held.reset();
    CarryingPose::Set(animator, pickUpBoolName, *this, false);
}

void PlayerMubbleCarrier::AnnounceState()
{
    // Called once `held` is final, because listeners get the mode that follows from it.
    NotifyCarryState();
    OnCarryModeChanged.Raise(Mode());
}
