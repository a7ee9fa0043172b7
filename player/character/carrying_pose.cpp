#include "player/character/carrying_pose.hpp"

#include "engine/core/object.hpp"
#include "engine/render/animator.hpp"

void CarryingPose::Set(Animator* animator, std::string_view parameter, const Component& carrier, bool isHolding)
{
    if (!animator || parameter.empty())
        return;
    auto& holders = animator->Owner().GetOrAdd<CarryingPose>().holders;
    std::erase_if(holders, [&](const Component* holder) { return !holder || holder == &carrier; });
    if (isHolding)
        holders.emplace_back(carrier);
    animator->SetBool(parameter, !holders.empty());
}
