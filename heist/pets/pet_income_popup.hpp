#pragma once

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/tween/tween.hpp"

class Text;

/// A "+$12" that rises from a pet and fades. Its canvas turns it to the camera.
class PetIncomePopup : public Component {
public:
    static constexpr std::string_view TemplateName = "PetIncomePopup";

    using Finished = std::function<void(PetIncomePopup&)>;

    Ref<Text> incomeText;
    float lifetime = 1.15f;
    /// Metres.
    float riseDistance = 1.1f;
    float fadeDelay = 0.35f;

    void Setup(Text& value);
    bool IsPlaying() const { return sequence.IsAlive(); }
    /// `finished` is dropped if it is played again or switched off before the end.
    void Play(Vec3 worldPosition, double incomePerSecond, Finished finished);

private:
    void OnDisabled() override { sequence.Kill(); }

    Tween sequence;
};
