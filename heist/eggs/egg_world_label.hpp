#pragma once

#include "engine/core/component.hpp"

#include <optional>

class PlacedEgg;
class Text;

/// The name and the countdown over a planted egg, shown while the player is near.
class EggWorldLabel : public Component {
public:
    /// After the camera's own late step.
    static constexpr int ExecutionOrder = 1000;

    Ref<Text> nameText;
    Ref<Text> timerText;

    void Setup(Text* name, Text* timer);
    void Bind(PlacedEgg& egg);
    void RefreshText();
    /// Returns whether it is visible.
    bool RefreshVisibility();

private:
    void Wake() override;
    void LateTick() override;

    Ref<PlacedEgg> placedEgg;
    std::optional<std::int64_t> lastRemainingSeconds;
};
