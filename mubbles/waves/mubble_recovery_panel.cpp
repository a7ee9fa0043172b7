/*
 * Keeps one offered creature and gives it back to the hands after a rewarded ad. `savedMubble`
 * carries the state: Show sets it, Close clears it, and while it is null a click on restore does
 * nothing. Room in the hands is checked for the button, at the click and once more at the reward,
 * as it can change in between.
 */
#include "mubbles/waves/mubble_recovery_panel.hpp"

#include "engine/core/log.hpp"
#include "engine/ui/image.hpp"
#include "mubbles/catalog/mubble_data.hpp"
#include "mubbles/inventory/player_mubble_carrier.hpp"
#include "services/ads/google_ads_service.hpp"
#include "services/text/game_localization.hpp"
#include "services/text/number_formatter.hpp"
#include "services/ui/optional_parts.hpp"

namespace {

bool HandsHaveRoom()
{
    const PlayerMubbleCarrier* carrier = PlayerMubbleCarrier::Instance();
    return carrier && carrier->CanPickUpMore();
}

} // namespace

void MubbleRecoveryPanel::Show(const MubbleData* data)
{
    if (!data)
        return;

    savedMubble = data;
    if (mubbleIcon && data->icon)
        mubbleIcon->sprite = data->icon;
    if (rarityGlow)
        rarityGlow->color = data->GetRarityColor();
    RefreshLocalization();
    if (panelRoot)
        popUp.Open(*panelRoot, animDuration);
    Log::Info("[MubbleRecoveryPanel] Показана панель восстановления: {}", data->mubbleName);
}

void MubbleRecoveryPanel::Close()
{
    savedMubble = nullptr;
    if (panelRoot)
        popUp.Close(*panelRoot, animDuration);
    Log::Info("[MubbleRecoveryPanel] Панель закрыта");
}

void MubbleRecoveryPanel::OnRestoreClicked()
{
    if (!savedMubble || !HandsHaveRoom())
        return;

    // The creature is captured itself, so the reward does not depend on the panel still being
    // there or still holding the offer. With full hands the callback leaves the offer open.
    GoogleAdsService::ShowRewarded([panel = Ref(*this), creature = savedMubble] {
        if (!HandsHaveRoom())
            return;
        // HandsHaveRoom has just made sure that there is a carrier.
        PlayerMubbleCarrier::Instance()->PickUp(creature);
        Log::Info("[MubbleRecoveryPanel] Маббл восстановлен: {}", creature->mubbleName);
        if (panel)
            panel->Close();
    });
}

void MubbleRecoveryPanel::RefreshLocalization()
{
    if (savedMubble)
        SetText(incomeText, NumberFormatter::MoneyPerSecond(savedMubble->income));
}

void MubbleRecoveryPanel::Wake()
{
    if (!ClaimInstance())
        return;
    GameLocalization::LanguageChanged.Subscribe(*this, &MubbleRecoveryPanel::RefreshLocalization);
    SetShown(panelRoot, false);
    OnClick(restoreButton, *this, &MubbleRecoveryPanel::OnRestoreClicked);
    OnClick(closeButton, *this, &MubbleRecoveryPanel::OnCloseClicked);
}

void MubbleRecoveryPanel::Tick()
{
    // Asked anew in each tick, because the hands can fill or empty while the offer stands.
    if (savedMubble)
        SetInteractable(restoreButton, HandsHaveRoom());
}
