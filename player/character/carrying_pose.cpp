/*
 * Keeps a list of who holds something under which animator parameter, on the animator's own
 * object, and sets the parameter while at least one entry names it.
 */
#include "player/character/carrying_pose.hpp"

#include "engine/core/object.hpp"
#include "engine/render/animator.hpp"

#include <algorithm>

void CarryingPose::Set(Animator* animator, std::string_view parameter, const Component& carrier, bool isHolding)
{
    if (!animator || parameter.empty())
        return;
    auto& holders = animator->Owner().GetOrAdd<CarryingPose>().holders;
    // The caller's old entry goes first, so repeated calls leave one entry at most. Entries whose
    // carrier no longer exists go too.
    std::erase_if(holders, [&](const Holder& holder) {
        return !holder.carrier || (holder.carrier.Get() == &carrier && holder.parameter == parameter);
    });
    if (isHolding)
        holders.push_back({carrier, std::string(parameter)});
    animator->SetBool(
        parameter, std::ranges::any_of(holders, [&](const Holder& holder) { return holder.parameter == parameter; }));
}
