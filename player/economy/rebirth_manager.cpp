/*
 * Trades speed points for a permanent income multiplier and shows the progress toward the next
 * trade. The rebirth count is the source: the multiplier and the required speed follow from it,
 * and SetRebirthCount keeps count and multiplier in step. Changes are saved before the panel is
 * refreshed, and the panel reads its points from the speed manager.
 */
#include "player/economy/rebirth_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/core/number_text.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "player/speed/speed_manager.hpp"
#include "sdk/tovask_sdk.hpp"
#include "services/shared/saved.hpp"
#include "services/text/number_formatter.hpp"
#include "services/ui/optional_parts.hpp"

#include <cmath>
#include <optional>

namespace {

/// Far beyond any play, and low enough for the requirement to stay an int.
constexpr int MostRebirths = 100'000'000;

float MultiplierAfter(int rebirths)
{
    return static_cast<float>(rebirths) * RebirthManager::MultiplierIncreasePerRebirth + RebirthManager::BaseMultiplier;
}

/// The count that a multiplier was reached by, if it was reached by a whole one.
std::optional<int> RebirthsBefore(float multiplier)
{
    // Undoes MultiplierAfter. The division rarely comes out whole in floats, so a result of 2.99
    // still counts as 3, while 2.9 gives nothing.
    const float rebirths = (multiplier - RebirthManager::BaseMultiplier) / RebirthManager::MultiplierIncreasePerRebirth;
    const float whole = std::round(rebirths);
    // Written as a negated range so that NaN is refused too. The range is checked before the cast,
    // which is undefined for a float that does not fit an int.
    if (!(whole >= 0 && whole <= static_cast<float>(MostRebirths)) || std::abs(rebirths - whole) > 0.02f)
        return std::nullopt;
    return static_cast<int>(whole);
}

std::string MultiplierText(float multiplier)
{
    return NumberText::Local(multiplier, "0.#") + 'x';
}

} // namespace

void RebirthManager::Wake()
{
    if (!ClaimInstance())
        return;
    // Each of the two stands in for the other when it is damaged or missing.
    constexpr int Unknown = -1;
    incomeMultiplier = Saved::Float(SaveKeyMultiplier, BaseMultiplier);
    // The fallback lies outside the allowed range, so it cannot be mistaken for a saved count of
    // 0.
    rebirthCount = Saved::IntInRange(SaveKeyRebirthCount, 0, MostRebirths, Unknown);
    if (rebirthCount == Unknown)
        rebirthCount = RebirthsBefore(incomeMultiplier).value_or(0);
    // When the two disagree, the count wins and the multiplier is rebuilt from it. If neither gave
    // a count, it is 0 here, and any multiplier that does not fit it falls back to the base.
    if (std::abs(incomeMultiplier - MultiplierAfter(rebirthCount)) > 0.01f) {
        SetRebirthCount(rebirthCount);
        Save();
    }
}

void RebirthManager::Begin()
{
    OnClick(_openPanelButton, *this, &RebirthManager::ShowPanel);
    OnClick(_closePanelButton, *this, &RebirthManager::HidePanel);
    OnClick(_rebirthButton, *this, &RebirthManager::TryRebirth);
    if (_panelRoot)
        popUp.CloseAtOnce(*_panelRoot);
    RefreshPanel();
}

int RebirthManager::RequiredSpeedForRebirth() const
{
    return BaseRequiredSpeed + SpeedIncreasePerRebirth * rebirthCount;
}

int RebirthManager::ApplyMultiplier(int income) const
{
    // Rounds to a whole amount: a multiplier of 1.25 turns an income of 5 into 6.25, and so into
    // 6.
    return RoundToInt(incomeMultiplier * static_cast<float>(income));
}

void RebirthManager::TryRebirth()
{
    SpeedManager* speed = SpeedManager::Instance();
    if (!speed)
        return;
    if (speed->SpeedPoints() < RequiredSpeedForRebirth()) {
        Log::Info("[RebirthManager] Недостаточно скорости: {}/{}", speed->SpeedPoints(), RequiredSpeedForRebirth());
        return;
    }
    // The count goes up before the speed is reset, so anything that reacts to the reset already
    // finds the new requirement. The requirement was checked above against the old count.
    SetRebirthCount(rebirthCount + 1);
    speed->ResetSpeed();
    Save();
    RefreshPanel();
    AnimateSlider();
    // Raised after saving and refreshing, so listeners read the new count and multiplier.
    OnRebirth.Raise();
    Log::Info("[RebirthManager] Перерождение #{}! Новый множитель: {}x", rebirthCount, incomeMultiplier);
}

void RebirthManager::ResetRebirths()
{
    // The player's speed is left as it is, and OnRebirth is not raised.
    SetRebirthCount(0);
    Save();
    RefreshPanel();
}

void RebirthManager::SetRebirthCount(int count)
{
    rebirthCount = count;
    incomeMultiplier = MultiplierAfter(count);
}

void RebirthManager::Save() const
{
    // Both values are written each time, because Wake can rebuild either from the other.
    TovaskSDK::Prefs().SetInt(SaveKeyRebirthCount, rebirthCount, true);
    TovaskSDK::Prefs().SetFloat(SaveKeyMultiplier, incomeMultiplier, true);
}

void RebirthManager::ShowPanel()
{
    if (!_panelRoot || isPanelVisible)
        return;
    isPanelVisible = true;
    RefreshPanel();
    popUp.Open(*_panelRoot, _panelShowDuration, _showEase).OnDone(*this, [this] { AnimateSlider(); });
}

void RebirthManager::HidePanel()
{
    // The flag drops only when the closing animation is done, so until then ShowPanel does
    // nothing.
    if (_panelRoot && isPanelVisible)
        popUp.Close(*_panelRoot, _panelHideDuration, _hideEase).OnDone(*this, [this] { isPanelVisible = false; });
}

float RebirthManager::Progress() const
{
    // 150 points of a required 200 give 0.75, and 300 give 1, since points beyond the requirement
    // do not count.
    return static_cast<float>(std::min(SpeedManager::PointsOrStarting() / RequiredSpeedForRebirth(), 1.0));
}

void RebirthManager::RefreshPanel()
{
    const double points = SpeedManager::PointsOrStarting();
    const double required = RequiredSpeedForRebirth();
    SetText(_currentRebirthText, std::to_string(rebirthCount));
    SetText(_nextRebirthText, std::to_string(rebirthCount + 1));
    SetText(_speedProgressText, NumberFormatter::Format(points) + '/' + NumberFormatter::Format(required));
    SetText(_multiplierText, MultiplierText(incomeMultiplier));
    SetText(_currentMultiplierText, MultiplierText(incomeMultiplier));
    SetText(_nextMultiplierText, MultiplierText(incomeMultiplier + MultiplierIncreasePerRebirth));
    // The same threshold as in TryRebirth, which checks again because the points may have changed
    // since the last refresh.
    SetInteractable(_rebirthButton, points >= required);
    if (_speedSlider)
        _speedSlider->SetValue(Progress());
}

void RebirthManager::AnimateSlider()
{
    if (!_speedSlider || !SpeedManager::Instance())
        return;
    // An earlier slide that is still running would pull the slider toward its own target at the
    // same time.
    sliderTween.Kill();
    sliderTween = Tweens::Slide(*_speedSlider, Progress(), _sliderAnimDuration).Eased(Ease::OutCubic);
}
