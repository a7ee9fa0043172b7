/*
 * Shows one machine at a time and draws everything from its state. Show binds the machine and
 * subscribes UpdateUI to its OnStateChanged, and Hide undoes both. A click changes nothing here
 * directly: it asks the machine, whose event brings the redraw. Between events Tick moves only the
 * countdown. The private update methods use currentMachine unchecked, so they must be called
 * through UpdateUI or Tick, which check it.
 */
#include "mubbles/fusion/fuse_panel.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "mubbles/fusion/fuse_machine.hpp"
#include "mubbles/fusion/fuse_manager.hpp"
#include "mubbles/fusion/fuse_slot_ui.hpp"
#include "mubbles/fusion/fusion_result_item_ui.hpp"
#include "services/ads/google_ads_service.hpp"
#include "services/analytics/game_analytics.hpp"
#include "services/effects/punch.hpp"
#include "services/text/number_formatter.hpp"
#include "services/ui/optional_parts.hpp"

namespace {

void PopInPreview(FusionResultItemUI* item, const MubbleData* outcome, float chance)
{
    // The item then stays hidden, as UpdatePreviews hides them all beforehand.
    if (!item || !outcome)
        return;
    item->Setup(*outcome, chance);
    // Stops an animation left from the previous update before a new one starts on the same object.
    Tweens::KillAll(item->Owner());
    PopUp().Open(item->Owner(), 0.3f);
}

} // namespace

std::string FusePanel::FormatTime(TimeSpan time)
{
    return NumberFormatter::Clock(std::chrono::floor<std::chrono::seconds>(time));
}

void FusePanel::Show(FuseMachine& machine)
{
    if (isVisible)
        return;
    GameAnalytics::ReportFirstFusePanelOpen();

    isVisible = true;
    // Reset so that opening the panel on a machine already fusing counts as a switch to speed-up
    // mode and punches the button once.
    isInSpeedUpMode = false;
    currentMachine = machine;
    machine.OnStateChanged.Subscribe(*this, &FusePanel::UpdateUI);
    // The cells need their index and machine before UpdateUI has them draw.
    for (int i = 0; i < std::ssize(_inputSlots); ++i) {
        if (_inputSlots[i])
            _inputSlots[i]->Initialize(i, machine);
    }
    UpdateUI();
    if (_panelRoot)
        popUp.Open(*_panelRoot, _showDuration, _showEase);
}

void FusePanel::Hide()
{
    // A second Hide ends here, so leaving a spot with the panel already closed does no harm.
    if (!std::exchange(isVisible, false))
        return;
    if (currentMachine)
        currentMachine->OnStateChanged.Unsubscribe(*this);
    currentMachine = nullptr;
    if (_panelRoot)
        popUp.Close(*_panelRoot, _showDuration);
}

void FusePanel::UpdateUI()
{
    if (!currentMachine)
        return;
    for (FuseSlotUI* slot : _inputSlots) {
        if (slot)
            slot->UpdateVisual();
    }
    UpdateButton();
    UpdateTimer();
    UpdatePreviews();
}

void FusePanel::OnFuseClicked()
{
    if (!currentMachine)
        return;
    PunchButton();
    if (!isInSpeedUpMode) {
        currentMachine->StartFusion();
        return;
    }

    // The reward belongs to this machine, whatever the window shows by then.
    GoogleAdsService::ShowRewarded([panel = Ref(*this), machine = currentMachine] {
        // Both may be gone by the time the ad ends, hence the checks. If the fusion has finished
        // meanwhile, the machine ignores the reduction.
        if (machine)
            machine->ReduceFusionTime(SpeedUp);
        if (panel)
            panel->PunchButton();
    });
}

void FusePanel::Wake()
{
    TakeOverInstance();
    if (_panelRoot)
        popUp.CloseAtOnce(*_panelRoot);
    OnClick(_closeButton, *this, &FusePanel::Hide);
    OnClick(_fuseButton, *this, &FusePanel::OnFuseClicked);
    HidePreviews();
}

void FusePanel::Tick()
{
    // An idle machine's estimate changes only with its cells, and that raises the event.
    if (currentMachine && currentMachine->IsFusing())
        UpdateTimer();
}

void FusePanel::UpdateButton()
{
    const bool fusing = currentMachine->IsFusing();
    // Idle, the button needs a full machine; during a fusion it stays usable for the ad.
    SetInteractable(_fuseButton, fusing || currentMachine->IsFull());
    SetShown(_fuseText, !fusing);
    SetShown(_speedUpText, fusing);
    SetShown(_adIcon, fusing);
    SetShown(_fusingIndicator, fusing);
    if (_fuseButtonImage)
        _fuseButtonImage->color = fusing ? _speedUpColor : _fuseColor;
    // Compares with the mode of the last update, so the punch comes once per switch and not on
    // each redraw. The mode must be stored after this.
    if (fusing && !isInSpeedUpMode)
        PunchButton();
    isInSpeedUpMode = fusing;
}

void FusePanel::UpdateTimer()
{
    const FuseMachine& machine = *currentMachine;
    SetShown(_timerText, machine.IsFusing() || !machine.IsEmpty());
    const auto time = std::chrono::floor<std::chrono::seconds>(machine.IsFusing() ? machine.GetRemainingTime()
                                                                                  : machine.GetEstimatedDuration());
    // Tick comes here every time, but the text is set only when the whole second changes.
    if (std::exchange(shownTime, time) != time)
        SetText(_timerText, FormatTime(time));
}

void FusePanel::HidePreviews()
{
    for (FusionResultItemUI* item : _resultItems)
        SetShown(item, false);
}

void FusePanel::UpdatePreviews()
{
    HidePreviews();

    const FuseManager* rules = FuseManager::Instance();
    if (!rules || currentMachine->IsEmpty() || _resultItems.size() < 2)
        return;
    // The average, row and chance come from the same calls as the real roll in FuseManager, so the
    // percentages shown are the ones used. Change them together.
    const float average = FuseManager::CalculateAverageRarity(currentMachine->Slots());
    const RarityFusionConfig* row = rules->GetFusionConfig(FuseManager::TierOf(average));
    if (!row)
        return;

    const float upgradeChance = rules->GetDynamicUpgradeChance(average);
    // A chance of 70.7 shows as 29.3 for staying in the tier and 70.7 for moving up.
    PopInPreview(_resultItems[0], row->SameTierDrop(), 100 - upgradeChance);
    PopInPreview(_resultItems[1], row->nextTierDrop, upgradeChance);
}

void FusePanel::PunchButton()
{
    PlayPunch(_fuseButton, _buttonPunchScale, _buttonPunchDuration, {.vibrato = 10, .elasticity = 1});
}
