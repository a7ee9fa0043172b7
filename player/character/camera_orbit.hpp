#pragma once

#include "engine/core/single_instance.hpp"
#include "player/character/guided_turn.hpp"

/// Keeps its object on a sphere around the target, looking in. The player turns it with the right mouse button, or
/// with a finger that comes down on the right half of the screen. Angles are in degrees.
class CameraOrbit : public Component, public SingleInstance<CameraOrbit> {
public:
    /// Without one the camera stays where it is.
    Ref<Object> target;
    /// Only its height is used: that of the point looked at, above the target.
    Vec3 offset{0, 2, -5};
    float distance = 5;
    /// Degrees a second for each unit of the mouse axes.
    float xSpeed = 120;
    float ySpeed = 80;
    /// The limits of the pitch.
    float minY = 10;
    float maxY = 70;
    /// At 0 the camera looks along +Z. It is never wrapped.
    float yaw = 0;
    float pitch = 20;

    /// Fades out over `duration` seconds of real time. It never shortens or weakens a shake that is running.
    void Shake(float duration, float intensity);
    /// Swings round the short way, in real time, until the point lies ahead. Drags are ignored meanwhile.
    void OrbitToward(const Object* worldPoint, float duration, float targetPitch);

private:
    static constexpr int NoFinger = -1;

    struct ShakeState {
        float timeRemaining = 0;
        float duration = 0;
        float intensity = 0;
    };

    void Wake() override { TakeOverInstance(); }
    void LateTick() override;

    void FollowGuidedOrbit();
    void FollowMouse();
    void FollowFinger();
    Vec3 AdvanceShake();

    ShakeState shake;
    GuidedTurn guidedOrbit;
    /// Yaw, then pitch.
    Vec2 guidedOrbitStart;
    Vec2 guidedOrbitTarget;
    int cameraTouchId = NoFinger;
};
