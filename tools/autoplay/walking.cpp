/*
 * Steers the scripted player over the map with the driver's input. GoTo frees the player from the
 * treadmill, turns the camera, then joins two lists of corners, one from the player and one from
 * the target, each leading out to the avenue. RunTo covers each leg and throws when the player is
 * suddenly moved far. The daylight checks at the end only read the day and night cycle.
 */
#include "tools/autoplay/walking.hpp"

#include "engine/physics/physics.hpp"
#include "heist/camps/day_night_cycle_controller.hpp"
#include "player/character/camera_orbit.hpp"
#include "player/character/third_person_controller.hpp"
#include "scene/layout.hpp"
#include "tools/driver/moves.hpp"

namespace {

/// The clear ways of scene/README.md: the avenue and its plaza, and the walk behind the safe line.
constexpr float AvenueHalfWidth = 4;
constexpr float SafeWalkZ = -3;
constexpr float PlazaZ = -27;

/// The corners of the way from a point out to the avenue.
std::vector<Vec3> WayToAvenue(Vec3 from)
{
    // The cases run in order: beyond the heist lane, up the lane, beside the base, near the safe
    // line, then the rest. Later ones rely on the earlier having returned, so from the third on z
    // is at most 0.
    const WorldLayout& layout = WorldLayout::Get();
    const WorldLayout::Place& base = layout.PlaceNamed("MubbleBase");
    const float avenueX = std::clamp(from.x, -AvenueHalfWidth, AvenueHalfWidth);
    if (from.z > 0 && from.x > layout.heistLane.max.x) {
        const auto [dry, wet] = CrossingNear(from.z);
        return {wet, dry, {AvenueHalfWidth, 0, SafeWalkZ}};
    }
    if (from.z > 0)
        return {{avenueX, 0, SafeWalkZ}};
    if (from.x > base.position.x - base.size.x / 2)
        return {{base.position.x - 3, 0, SafeWalkZ}, {AvenueHalfWidth, 0, SafeWalkZ}};
    if (from.z > SafeWalkZ - 2)
        return {{avenueX, 0, SafeWalkZ}};
    // Goes sideways onto the avenue, but no farther back than the plaza: z -12 stays -12, while z
    // -40 becomes -27.
    return {{avenueX, 0, std::max(from.z, PlazaZ)}};
}

void LeaveTreadmill(GameDriver& game)
{
    // Asked afresh before each jump, since one jump may not be enough; after ten the caller goes
    // on regardless.
    const auto isOff = [] { return !ThirdPersonController::Instance()->IsLockedOnTreadmill(); };
    for (int tries = 0; tries < 10 && !isOff(); ++tries)
        Jump(game);
}

} // namespace

void LookAhead(GameDriver& game)
{
    constexpr float UsualPitch = 20;
    constexpr float MouseAxisPerPixel = 0.1f;
    const CameraOrbit& camera = *CameraOrbit::Instance();
    const Vec2 turn(DeltaAngle(camera.yaw, 0), camera.pitch - UsualPitch);
    // Converts the turn from degrees to pixels: at a camera speed of 100 and frames of 0.02 s a
    // pixel is 0.2 degrees, so 10 degrees take a drag of 50.
    const Vec2 degreesPerPixel =
        Vec2(camera.xSpeed, camera.ySpeed) * MouseAxisPerPixel * static_cast<float>(game.FrameSeconds());
    if (Length(turn) > 1)
        game.Drag(turn / degreesPerPixel);
}

void RunTo(GameDriver& game, Vec3 target, float reach)
{
    const Object& player = GameDriver::Player();
    Vec3 last = player.Position();
    bool sentBack = false;
    const auto wasSentBack = [&] {
        constexpr float LongestStride = 4;
        // Compares the position with that of the previous check; the result is kept in sentBack,
        // so that it also ends the retries and leads to the throw.
        return sentBack = FlatDistance(std::exchange(last, player.Position()), player.Position()) > LongestStride;
    };
    // A fast runner stops up to a stride off, and gets nearer from a standstill.
    for (int tries = 0; tries < 3 && !sentBack && FlatDistance(player.Position(), target) > reach; ++tries)
        game.Walk(target, reach, wasSentBack);
    if (sentBack)
        throw PlayError("sent back to the start");
}

void GoTo(GameDriver& game, Vec3 target, float reach)
{
    LeaveTreadmill(game);
    LookAhead(game);
    std::vector<Vec3> out = WayToAvenue(GameDriver::Player().Position());
    std::vector<Vec3> in = WayToAvenue(target);
    // Both lists end at the avenue, so a shared tail would be a detour. Two points in the heist
    // lane at x 1 and 2 have corners 1 apart: both are dropped and the run is direct.
    while (!out.empty() && !in.empty() && Distance(out.back(), in.back()) < 2) {
        out.pop_back();
        in.pop_back();
    }
    // The target's corners were listed from the target outwards, so they are appended in reverse.
    out.insert(out.end(), in.rbegin(), in.rend());
    for (const Vec3& corner : out)
        RunTo(game, corner, 1);
    RunTo(game, target, reach);
}

std::pair<Vec3, Vec3> CrossingNear(float z)
{
    const float border = WorldLayout::Get().heistLane.max.x;
    const float dryX = border - 3.5f;
    const float wetX = border + 2;
    const auto isClear = [=](float at) {
        RaycastHit hits[1];
        return Physics::SphereCast({{dryX, 1.7f, at}, WorldRight}, 1, wetX - dryX, hits, MaskOf(0)).empty();
    };
    // The steps alternate and grow, so the tries fan out from the start: z + 1, z - 1, z + 2, z -
    // 2, and at the farthest z + 15.
    for (int tries = 1; tries < 30 && !isClear(z); ++tries)
        z += static_cast<float>(tries % 2 == 0 ? -tries : tries);
    return {{dryX, 0, z}, {wetX, 0, z}};
}

bool HasDaylightFor(double seconds)
{
    return !DayNightCycleController::Instance()->IsNight() && !IsDuskWithin(seconds);
}

bool IsDuskWithin(double seconds)
{
    const DayNightCycleController& cycle = *DayNightCycleController::Instance();
    // False at night, when the remaining time is not the day's; that is why HasDaylightFor asks
    // about night itself.
    return !cycle.IsNight() && cycle.TimeRemaining() < seconds;
}
