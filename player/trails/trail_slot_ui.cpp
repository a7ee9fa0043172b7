/*
 * Draws one trail's row and passes its clicks to the manager. A click redraws nothing itself: a
 * purchase or toggle that succeeds raises StateChanged, and that leads back to Refresh. Changes of
 * cash and language lead there too while the row is enabled.
 */
#include "player/trails/trail_slot_ui.hpp"

#include "engine/ui/image.hpp"
#include "player/economy/cash_manager.hpp"
#include "player/trails/trail_manager.hpp"
#include "services/text/game_localization.hpp"
#include "services/text/number_formatter.hpp"
#include "services/ui/optional_parts.hpp"

void TrailSlotUI::Wake()
{
    // The handlers read the trail and the manager at the moment of the click, so Bind may come
    // later than Wake or be repeated.
    OnClick(_cashButton, *this, [this] {
        if (trailManager)
            trailManager->TryPurchaseForCash(trail);
    });
    OnClick(_equipButton, *this, [this] {
        if (trailManager)
            trailManager->ToggleEquip(trail);
    });
}

// Cash and language may have changed unheard while the row was disabled, hence the redraw. Before
// the first Bind, Refresh returns at once.
void TrailSlotUI::OnEnabled()
{
    Listen();
    Refresh();
}

void TrailSlotUI::Bind(const TrailDefinition* shownTrail, TrailManager* manager)
{
    trail = shownTrail;
    trailManager = manager;
    // Without this, a row bound again would go on following its previous manager.
    whileBound.Clear();
    if (manager)
        manager->StateChanged.Subscribe(whileBound, [this] { Refresh(); });
    // A disabled row does not subscribe here; OnEnabled will do it.
    if (IsActiveAndEnabled())
        Listen();
    Refresh();
}

void TrailSlotUI::Listen()
{
    // Makes the call repeatable: both OnEnabled and Bind come here, and each event must redraw the
    // row only once.
    whileEnabled.Clear();
    GameLocalization::LanguageChanged.Subscribe(whileEnabled, [this] { Refresh(); });
    if (CashManager* wallet = CashManager::Instance())
        wallet->OnCashChanged.Subscribe(whileEnabled, [this] { Refresh(); });
}

void TrailSlotUI::Refresh()
{
    if (!trail || !trailManager)
        return;
    using GameLocalization::Get;

    const std::string multiplier = NumberText::Invariant(trail->TreadmillSpeedMultiplier(), "0.##");
    SetText(_trailNameText, trail->GetLocalizedName());
    SetText(_rarityText, trail->GetLocalizedRarity());
    SetText(_cashPriceText, NumberFormatter::Money(trail->CashPrice()));
    SetText(_speedMultiplierText,
            GameLocalization::FillPlaceholders(Get(_speedFormatEn, _speedFormatRu), {multiplier}));

    if (_trailImage) {
        _trailImage->sprite = trail->Icon();
        // A trail without an icon switches the image off.
        _trailImage->SetEnabled(static_cast<bool>(trail->Icon()));
    }
    if (_backgroundImage)
        _backgroundImage->color = trail->BackgroundColor();
    if (_gradientImage)
        _gradientImage->color = trail->GradientColor();

    const bool isOwned = trailManager->IsOwned(trail);
    SetShown(_cashButton, !isOwned);
    // Cash equal to the price is enough. This only guides the player: TryPurchaseForCash checks
    // ownership and payment itself.
    SetInteractable(_cashButton, !isOwned && CashManager::CashOrZero() >= trail->CashPrice());
    SetShown(_equipButton, isOwned);
    SetInteractable(_equipButton, isOwned);
    SetText(_equipButtonText,
            trailManager->IsEquipped(trail) ? Get(_unequipTextEn, _unequipTextRu) : Get(_equipTextEn, _equipTextRu));
}
