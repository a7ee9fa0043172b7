/*
 * Plays one pop, rise and fade on a screen text and then tells its owner, once. Play can be called
 * again on the same object: it stops the running sequence and resets scale and opacity first. The
 * rise starts from the present position, so the text must be placed before Play.
 */
#include "services/effects/floating_text.hpp"

#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_tweens.hpp"

void FloatingText::Play(std::string_view value, Color color, Finished finished)
{
    FindParts();
    onFinished = std::move(finished);
    sequence.Kill();
    if (_text) {
        _text->text = value;
        _text->color = color;
    }
    Owner().SetLocalScale(1);
    // An earlier run leaves the group faded out, so it must be made opaque again.
    _canvasGroup->alpha = 1;

    RectTransform& rect = Owner().GetOrAdd<RectTransform>();
    const float top = rect.AnchoredPosition().y + _riseDistance;
    sequence = Tweens::Sequence(*this)
                   .Then(Tweens::PunchScale(Owner(), Vec3(_punchScale), _punchDuration, {1, 0.5f}))
                   .With(Tweens::MoveAnchoredY(rect, top, _lifetime).Eased(Ease::OutCubic))
                   .At(_fadeDelay, Tweens::Fade(*_canvasGroup, 0, std::max(_lifetime - _fadeDelay, 0.01f)))
                   .OnDone(*this, [this] {
                       // Taken out of the member before the call, because the callback may switch
                       // the object off, and OnDisabled would then clear the function while it
                       // runs.
                       if (const Finished notify = std::exchange(onFinished, nullptr))
                           notify(*this);
                   });
}

void FloatingText::OnDisabled()
{
    sequence.Kill();
    onFinished = nullptr;
}

void FloatingText::FindParts()
{
    if (!_text)
        _text = Owner().Get<Text>();
    if (!_canvasGroup)
        _canvasGroup = Owner().GetOrAdd<CanvasGroup>();
    _canvasGroup->blocksPointer = false;
    _canvasGroup->interactable = false;
}
