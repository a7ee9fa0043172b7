#pragma once

#include "engine/core/math.hpp"
#include "engine/tween/tween.hpp"

#include <span>
#include <type_traits>

class Object;

/// Starts tweens. Each reads its start value when it first moves, and dies with its target: an object or a component.
namespace Tweens {

/// Swings out by the punch's amount and back, ever less, and ends where it began.
struct Springiness {
    int vibrato = 10;     ///< Swings a second; there is always at least one out and one back.
    float elasticity = 1; ///< How far the back swings pass the start: 0 not at all, 1 as far as the out swings.
};

/// Jerks about in random directions, ever less, and ends where it began.
struct Jitter {
    int vibrato = 10;      ///< Jerks a second.
    float randomness = 90; ///< Degrees by which a jerk may stray from straight back.
};

Tween Move(Object& target, Vec3 position, float seconds);
Tween MoveY(Object& target, float y, float seconds);
Tween MoveLocal(Object& target, Vec3 position, float seconds);
Tween MoveLocalY(Object& target, float y, float seconds);
Tween Scale(Object& target, Vec3 scale, float seconds);
Tween Scale(Object& target, float scale, float seconds);
/// Turns by Euler angles about the target's own axes, the whole way: 720 is two full turns.
Tween Turn(Object& target, Vec3 degrees, float seconds);

/// Travels to `position` in `jumps` arcs of `height`. Linear unless given an ease.
Tween Jump(Object& target, Vec3 position, float height, int jumps, float seconds);
Tween JumpLocal(Object& target, Vec3 position, float height, int jumps, float seconds);
/// Follows a Catmull-Rom curve through world points, from the first to the last, evenly by distance.
Tween Path(Object& target, std::span<const Vec3> points, float seconds);

/// These four work on the local transform.
Tween PunchScale(Object& target, Vec3 amount, float seconds, Springiness springiness = {});
Tween PunchRotation(Object& target, Vec3 degrees, float seconds, Springiness springiness = {});
Tween PunchPosition(Object& target, Vec3 amount, float seconds, Springiness springiness = {});
Tween ShakePosition(Object& target, Vec3 strength, float seconds, Jitter jitter = {});

/// An empty timeline to fill with `Then`, `With`, `At`, `ThenWait` and `ThenCall`. Looping it always restarts it.
Tween Sequence(const Tracked& target);
/// Calls back once after `seconds`, unless `owner` is destroyed first.
Tween After(const Tracked& owner, float seconds, Tween::Callback callback);

/// Kills the tweens started on exactly this object or component, but not steps of another target's sequence.
void KillAll(const Tracked& target);

/// Shows a tween at some progress: 0 is the start and 1 the end, and eases and loops may go beyond both.
using Pose = std::function<void(float progress)>;
/// The tween all others are made of. `begin` is called once, when it starts, to read the start value.
Tween Custom(const Tracked& target, float seconds, std::function<Pose(bool relative)> begin);

/// How to read and write an animated value. Both are called only while the tween's target lives.
template <class T>
struct Property {
    std::function<T()> get;
    std::function<void(T)> set;
};

/// Tweens any value that can be added and scaled: `Value<float>(bar, {getFill, setFill}, 0, 0.15f)`.
template <class T>
Tween Value(const Tracked& target, Property<T> property, std::type_identity_t<T> to, float seconds)
{
    return Custom(target, seconds, [property = std::move(property), to](bool relative) -> Pose {
        const T start = property.get();
        const T end = relative ? start + to : to;
        return [set = property.set, start, end](float progress) {
            set(progress == 1 ? end : start + (end - start) * progress);
        };
    });
}

Tween Punch(const Tracked& target, Property<Vec3> property, Vec3 amount, float seconds, Springiness springiness = {});
Tween Shake(const Tracked& target, Property<Vec3> property, Vec3 strength, float seconds, Jitter jitter = {});

} // namespace Tweens
