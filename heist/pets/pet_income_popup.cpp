/*
 * Plays a pop-up as a single tween sequence in which the object rises while its text fades, then
 * reports back if asked to.
 */
#include "heist/pets/pet_income_popup.hpp"

#include "engine/tween/tweens.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "services/text/number_formatter.hpp"

void PetIncomePopup::Setup(Text& value)
{
    incomeText = value;
}

void PetIncomePopup::Play(Vec3 worldPosition, double incomePerSecond, Finished finished)
{
    // Stops an earlier run, so that two sequences don't move the same object.
    sequence.Kill();
    Owner().SetPosition(worldPosition);
    Owner().SetActive(true);

    const float seconds = std::max(0.05f, lifetime);
    sequence = Tweens::Sequence(*this);
    sequence.Then(Tweens::MoveY(Owner(), worldPosition.y + riseDistance, seconds).Eased(Ease::OutSine));
    if (incomeText) {
        incomeText->text = "+" + NumberFormatter::Money(incomePerSecond);
        incomeText->color.a = 1;
        // The fade ends with the rise: 1.15 seconds with a delay of 0.35 leave 0.8 for it. A delay
        // beyond the lifetime is cut to it.
        const float fadeStart = std::clamp(fadeDelay, 0.0f, seconds);
        sequence.At(fadeStart, Tweens::Fade(*incomeText, 0, std::max(0.01f, seconds - fadeStart)));
    }
    if (finished)
        sequence.OnDone(*this, [this, finished = std::move(finished)] { finished(*this); });
}
