#pragma once

#include "engine/core/object.hpp"

#include <vector>

class CanvasGroup;

/// Where the cards of the hold prompts that are up stand on the main camera's screen, in pixels from the bottom left,
/// as measured the first time it is asked in the frame. They are drawn over everything, so what they meet there is
/// hidden.
const std::vector<Rect>& PromptCardsOnScreen();

/// For a part of the screen's interface that a prompt in the world may come up behind, such as a banner: it is hidden
/// while a prompt's card meets it, and comes back once none does. Of a label, only the letters count.
class GivesWayToPrompts : public Component {
public:
    /// Once the prompts have taken their places for the frame.
    static constexpr int ExecutionOrder = 1010;

    /// Real seconds in which it comes back.
    float returnSeconds = 0.25f;

private:
    void Wake() override;
    void LateTick() override;

    Ref<CanvasGroup> group;
};

/// For a sheet in the world that must stay readable beside a prompt, such as the speed a guard runs at: while a
/// prompt's card would cover it on the screen, it stands aside, across the view to whichever side keeps it on the
/// screen with the shorter way, and it goes back once it can.
class StepsAsideFromPrompts : public Component {
public:
    static constexpr int ExecutionOrder = GivesWayToPrompts::ExecutionOrder;

    /// Game seconds in which it covers most of its way.
    float glideSeconds = 0.06f;

private:
    void Wake() override;
    void LateTick() override;

    Vec3 ownPlace;
    /// Metres to the right of the view from its own place.
    float aside = 0;
};
