#pragma once

#include "engine/core/component.hpp"

#include <string_view>
#include <vector>

class Animator;

/// Eggs, pets and Mubbles each have their own carrier, but the character has one pair of arms. This keeps them up for
/// as long as any carrier holds something.
class CarryingPose : public Component {
public:
    /// Says whether `carrier` holds something now. Without an animator or a parameter it does nothing.
    static void Set(Animator* animator, std::string_view parameter, const Component& carrier, bool isHolding);

private:
    std::vector<Ref<const Component>> holders;
};
