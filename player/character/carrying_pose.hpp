#pragma once

#include "engine/core/component.hpp"

#include <string>
#include <string_view>
#include <vector>

class Animator;

/// Eggs, pets and Mubbles each have their own carrier, but the character has one pair of arms. This keeps a pose on for
/// as long as any carrier that asks for it holds something. Carriers that name different parameters take different
/// poses, each on while its own carriers hold something.
class CarryingPose : public Component {
public:
    /// Says whether `carrier` holds something now. Without an animator or a parameter it does nothing.
    static void Set(Animator* animator, std::string_view parameter, const Component& carrier, bool isHolding);

private:
    struct Holder {
        Ref<const Component> carrier;
        std::string parameter;
    };
    std::vector<Holder> holders;
};
