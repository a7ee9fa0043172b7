/*
 * Builds two tween sequences for an egg: a wobble between two pauses that repeats without end, and
 * a single pop that finishes at scale zero.
 */
#include "heist/eggs/egg_motion.hpp"

#include "engine/tween/tweens.hpp"

namespace EggMotion {

Tween Wobble(const Tracked& owner, Object& egg, const WobbleStyle& style)
{
    return Tweens::Sequence(owner)
        .ThenWait(style.pauseBefore)
        .Then(Tweens::PunchRotation(egg, {0, 0, style.angle}, style.duration, {9, 0.75f}))
        .ThenWait(style.pauseAfter)
        .Looped(Tween::Forever);
}

Tween Pop(const Tracked& owner, Object& egg, const PopStyle& style)
{
    // The shrink is chained with Then, after the punches; InBack makes it swell slightly before it
    // falls.
    return Tweens::Sequence(owner)
        .Then(Tweens::PunchScale(egg, Vec3(style.swell), style.duration, {8, 0.7f}))
        .With(Tweens::PunchRotation(egg, {0, 0, style.angle}, style.duration, {10, 0.8f}))
        .Then(Tweens::Scale(egg, 0, style.shrinkDuration).Eased(Ease::InBack));
}

} // namespace EggMotion
