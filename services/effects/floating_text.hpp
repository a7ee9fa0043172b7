#pragma once

#include "engine/core/color.hpp"
#include "engine/core/component.hpp"
#include "engine/tween/tween.hpp"

#include <string_view>

class CanvasGroup;
class Text;

/// A short screen text that pops, rises and fades.
class FloatingText : public Component {
public:
    using Finished = std::function<void(FloatingText&)>;

    /// The label on the same object when empty.
    Ref<Text> _text;
    Ref<CanvasGroup> _canvasGroup;
    /// Canvas units.
    float _riseDistance = 140;
    float _lifetime = 0.9f;
    float _punchScale = 0.35f;
    float _punchDuration = 0.25f;
    float _fadeDelay = 0.35f;

    /// `finished` is dropped if the object is switched off before the end.
    void Play(std::string_view value, Color color, Finished finished);

private:
    void OnDisabled() override;
    void FindParts();

    Tween sequence;
    Finished onFinished;
};
