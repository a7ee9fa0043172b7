#pragma once

#include "engine/core/object.hpp"

class Camera;
class RectTransform;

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

/// How large a unit up the world canvas that `part` is on shows on the screen, at the corner of `area` (in the part's
/// own space) where it shows smallest, in units of the screen's interface; 0 when that is behind the camera.
float ScreenUnitsPerUnit(const RectTransform& part, const Rect& area, const Camera& camera);

/// Keeps a prompt facing the view without rolling, and as large as the screen's interface would draw it: where the
/// camera is far, the canvas grows until no unit of `card` shows smaller than a unit of the screen. It grows about its
/// origin across and upward from the card's bottom edge, which stays where it was, so it still stands at its place.
class InteractionPanelBillboard : public BillboardBase {
public:
    /// A part of the canvas, placed at the canvas's own scale; without one the canvas keeps its size.
    Ref<RectTransform> card;
    /// The card of another prompt whose canvas stands at the same point, with its left edge to the right of it. While
    /// that one shows, `card` stands with its right edge as far to the left, so that the two stand side by side.
    Ref<RectTransform> partner;

private:
    void Wake() override;
    void PerformBillboard() override;
    void KeepReadable();

    float ownScale = 1;
    Vec2 ownPlace;
    Vec2 ownPivot;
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
