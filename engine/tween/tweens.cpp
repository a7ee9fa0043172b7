/*
 * Builds the ready-made tweens out of one primitive, `Custom`, which hands a new playback to the
 * runner and returns a weak handle. Most functions only pair a getter with a setter and pass them
 * to `Value`, `Hop` or `Wobble`. These read the start value when the tween starts, not when it is
 * made, and return a pose that writes the value for a given progress. The lambdas hold plain
 * references to the target, which is sound because `Playback` checks that the target lives before
 * it calls them.
 */
#include "engine/tween/tweens.hpp"

#include "engine/core/object.hpp"
#include "engine/core/per_run.hpp"
#include "engine/tween/playback.hpp"
#include "engine/tween/tween_runner.hpp"
#include "engine/tween/waypoints.hpp"

namespace Tweens {
namespace {

Property<Vec3> Position(Object& object)
{
    return {[&object] { return object.Position(); }, [&object](Vec3 value) { object.SetPosition(value); }};
}

Property<Vec3> LocalPosition(Object& object)
{
    return {[&object] { return object.LocalPosition(); }, [&object](Vec3 value) { object.SetLocalPosition(value); }};
}

Property<Vec3> LocalScale(Object& object)
{
    return {[&object] { return object.LocalScale(); }, [&object](Vec3 value) { object.SetLocalScale(value); }};
}

Property<float> HeightOf(const Property<Vec3>& position)
{
    // Reads the position afresh on each write, so something else may move the object sideways at
    // the same time.
    return {[get = position.get] { return get().y; },
            [position](float y) { position.set(Flat(position.get()) + WorldUp * y); }};
}

/// Euler angles on top of the local rotation that the object has when they are read.
Property<Vec3> AddedRotation(Object& object)
{
    // Shared, because getter and setter are separate functions that get copied. The getter must
    // run first: it stores the rotation that the setter builds on.
    const auto base = std::make_shared<Quat>();
    return {[&object, base] {
                *base = object.LocalRotation();
                // Starting from zero makes the tween run over the angles themselves, so turns
                // beyond 360 degrees are kept. It also means that `Relative` makes no difference
                // here.
                return Vec3();
            },
            [&object, base](Vec3 degrees) { object.SetLocalRotation(*base * Euler(degrees)); }};
}

Tween Hop(Object& target, Property<Vec3> position, Vec3 to, float height, int jumps, float seconds)
{
    const auto begin = [=](bool relative) -> Pose {
        const Vec3 start = position.get();
        const Vec3 end = relative ? start + to : to;
        // The arc term is a parabola that peaks at `height` halfway through each jump. With two
        // jumps, progress 0.25 gives arc 0.5 and the full height, and progress 0.5 gives arc 0,
        // back on the line from start to end. Progress 1 also gives arc 0, so the last jump lands
        // on `end`.
        return [=, set = position.set](float progress) {
            const float arc = glm::fract(progress * static_cast<float>(std::max(jumps, 1)));
            set(glm::mix(start, end, progress) + WorldUp * (4 * height * arc * (1 - arc)));
        };
    };
    // The default ease would rush the first jumps and drag out the last.
    return Custom(target, seconds, begin).Eased(Ease::Linear);
}

/// Swings through offsets from the start value.
Tween Wobble(const Tracked& target, Property<Vec3> property, std::vector<Vec3> offsets, float seconds)
{
    // The flag for relative tweens is ignored, since the offsets always count from the start
    // value. The default ease stays in force, so early swings pass faster than late ones.
    return Custom(target, seconds, [property = std::move(property), offsets = std::move(offsets)](bool) -> Pose {
        return [set = property.set, start = property.get(), offsets](float progress) {
            set(start + SwingThrough(offsets, progress));
        };
    });
}

} // namespace

Tween Move(Object& target, Vec3 position, float seconds)
{
    return Value(target, Position(target), position, seconds);
}

Tween MoveY(Object& target, float y, float seconds)
{
    return Value(target, HeightOf(Position(target)), y, seconds);
}

Tween MoveLocal(Object& target, Vec3 position, float seconds)
{
    return Value(target, LocalPosition(target), position, seconds);
}

Tween MoveLocalY(Object& target, float y, float seconds)
{
    return Value(target, HeightOf(LocalPosition(target)), y, seconds);
}

Tween Scale(Object& target, Vec3 scale, float seconds)
{
    return Value(target, LocalScale(target), scale, seconds);
}

Tween Scale(Object& target, float scale, float seconds)
{
    return Scale(target, Vec3(scale), seconds);
}

Tween Turn(Object& target, Vec3 degrees, float seconds)
{
    return Value(target, AddedRotation(target), degrees, seconds);
}

Tween Jump(Object& target, Vec3 position, float height, int jumps, float seconds)
{
    return Hop(target, Position(target), position, height, jumps, seconds);
}

Tween JumpLocal(Object& target, Vec3 position, float height, int jumps, float seconds)
{
    return Hop(target, LocalPosition(target), position, height, jumps, seconds);
}

Tween Path(Object& target, std::span<const Vec3> points, float seconds)
{
    // `SmoothPath` needs at least one point.
    if (points.empty())
        return {};
    // The path is built now, while the caller's points are sure to exist. `PointAt` clamps
    // progress, so an ease that overshoots stops at the ends of the path.
    return Custom(target, seconds, [&target, path = SmoothPath(points)](bool relative) -> Pose {
        const Vec3 origin = relative ? target.Position() : Vec3();
        return [&target, path, origin](float progress) { target.SetPosition(origin + path.PointAt(progress)); };
    });
}

Tween PunchScale(Object& target, Vec3 amount, float seconds, Springiness springiness)
{
    return Punch(target, LocalScale(target), amount, seconds, springiness);
}

Tween PunchRotation(Object& target, Vec3 degrees, float seconds, Springiness springiness)
{
    return Punch(target, AddedRotation(target), degrees, seconds, springiness);
}

Tween PunchPosition(Object& target, Vec3 amount, float seconds, Springiness springiness)
{
    return Punch(target, LocalPosition(target), amount, seconds, springiness);
}

Tween ShakePosition(Object& target, Vec3 strength, float seconds, Jitter jitter)
{
    return Shake(target, LocalPosition(target), strength, seconds, jitter);
}

Tween Sequence(const Tracked& target)
{
    // Has no pose of its own and no length until steps are added. Left empty, it is done the first
    // time the runner moves it, so fill it right away.
    return Custom(target, 0, nullptr);
}

Tween After(const Tracked& owner, float seconds, Tween::Callback callback)
{
    // The owner is also the target, so the wait itself ends with the owner. Killing the tween
    // drops the call.
    return Custom(owner, seconds, nullptr).OnDone(owner, std::move(callback));
}

void KillAll(const Tracked& target)
{
    PerRun<TweenRunner>().KillAll(target.Identity());
}

Tween Custom(const Tracked& target, float seconds, std::function<Pose(bool relative)> begin)
{
    const auto playback = std::make_shared<Playback>(target, seconds, std::move(begin));
    // The runner's copy is what keeps the playback alive. Nothing moves before the runner's
    // update, so settings chained onto the returned handle are in place when the tween starts.
    PerRun<TweenRunner>().Add(playback);
    return Tween(playback);
}

Tween Punch(const Tracked& target, Property<Vec3> property, Vec3 amount, float seconds, Springiness springiness)
{
    return Wobble(target, std::move(property), PunchOffsets(amount, seconds, springiness), seconds);
}

Tween Shake(const Tracked& target, Property<Vec3> property, Vec3 strength, float seconds, Jitter jitter)
{
    // The random offsets are drawn here, once, so each pass of a looped shake repeats the same
    // jerks.
    return Wobble(target, std::move(property), ShakeOffsets(strength, seconds, jitter), seconds);
}

} // namespace Tweens
