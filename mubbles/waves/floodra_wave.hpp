#pragma once

#include "engine/core/object.hpp"

class Camera;

/// One wave on its way down the lane. Its object's trigger colliders are where it hits: the player is sent back to the
/// start, and loses a creature that was not yet brought home.
class FloodraWave : public Component {
public:
    static constexpr float DefaultSpeed = 5;

    /// Metres a second.
    float moveSpeed = DefaultSpeed;
    /// Optional; kept readable from the camera.
    Ref<Object> labelTransform;
    /// Optional; flattens over the last `ebbDistance` metres, so that the wave runs out instead of vanishing.
    Ref<Object> body;
    float ebbDistance = 2.5f;

    float MoveSpeed() const { return moveSpeed; }
    /// Sets the wave off toward -Z, as far as this line.
    void Initialize(float destroyZPosition);

private:
    void Tick() override;
    void OnTriggerEnter(Collider& other) override;

    void TurnLabel();

    float destroyZ = 0;
    Ref<Camera> mainCamera;
    bool isInitialized = false;
};
