#pragma once

#include "engine/core/object.hpp"

class Camera;

/// Turns its object's +Z toward the camera, once the camera has moved. A world canvas is read from its -Z side, so
/// text wants `invertDirection`.
class BillboardBase : public Component {
public:
    /// After the camera's own late step.
    static constexpr int ExecutionOrder = 1000;

    Ref<Camera> targetCamera;
    bool useMainCamera = true;
    /// A locked axis keeps the world angle it woke with.
    bool lockX = false;
    bool lockY = false;
    bool lockZ = false;
    bool invertDirection = false;

    Camera* GetTargetCamera() const;
    /// Null keeps facing the previous camera.
    virtual void SetTargetCamera(Camera* camera);

protected:
    void Wake() override;
    void Begin() override;
    void LateTick() override;

    virtual void InitializeCamera();
    virtual void PerformBillboard() = 0;

    Vec3 DirectionToCamera() const;
    /// The present rotation when the direction is practically zero.
    Quat RotationAlong(Vec3 direction) const;
    /// Sets the world rotation, but for the locked axes.
    void TurnTo(Quat rotation);

    Ref<Object> cameraTransform;

private:
    Vec3 initialRotation;
};

/// Keeps a prompt facing the view without rolling.
class InteractionPanelBillboard : public BillboardBase {
private:
    void Wake() override;
    void PerformBillboard() override;
};

/// For labels in the world.
class SimpleBillboard : public BillboardBase {
public:
    enum class BillboardMode { LookAtCamera, CameraForward, VerticalOnly };

    BillboardMode mode = BillboardMode::LookAtCamera;
    bool hideByDistance = false;
    float maxVisibleDistance = 50;
    /// Hides `targetObjectToDisable` in place of the renderers found at wake. A billboard inside that object stops
    /// with it and never brings it back.
    bool disableObjectInsteadOfRenderer = false;
    Ref<Object> targetObjectToDisable;

private:
    void Wake() override;
    void PerformBillboard() override;
    void UpdateVisibility();
    Quat WantedRotation() const;

    /// Mesh renderers and canvases.
    std::vector<Ref<Component>> renderers;
    bool isVisible = true;
};
