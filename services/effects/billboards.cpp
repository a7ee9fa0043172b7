#include "services/effects/billboards.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/ui/canvas.hpp"

Camera* BillboardBase::GetTargetCamera() const
{
    return targetCamera;
}

void BillboardBase::SetTargetCamera(Camera* camera)
{
    targetCamera = camera;
    useMainCamera = false;
    if (camera)
        cameraTransform = camera->Owner();
}

void BillboardBase::Wake()
{
    initialRotation = EulerAngles(Owner().Rotation());
}

void BillboardBase::Begin()
{
    InitializeCamera();
}

void BillboardBase::LateTick()
{
    if (!cameraTransform)
        InitializeCamera();
    if (cameraTransform)
        PerformBillboard();
}

void BillboardBase::InitializeCamera()
{
    if (useMainCamera && Camera::Main())
        targetCamera = Camera::Main();
    if (targetCamera)
        cameraTransform = targetCamera->Owner();
}

Vec3 BillboardBase::DirectionToCamera() const
{
    const Vec3 direction = cameraTransform->Position() - Owner().Position();
    return invertDirection ? -direction : direction;
}

Quat BillboardBase::RotationAlong(Vec3 direction) const
{
    constexpr float practicallyZero = 9.9999994e-11f;
    return SquaredLength(direction) < practicallyZero ? Owner().Rotation() : LookRotation(direction);
}

void BillboardBase::TurnTo(Quat rotation)
{
    if (lockX || lockY || lockZ)
        rotation = Euler(glm::mix(EulerAngles(rotation), initialRotation, glm::bvec3(lockX, lockY, lockZ)));
    Owner().SetRotation(rotation);
}

void InteractionPanelBillboard::Wake()
{
    BillboardBase::Wake();
    lockZ = true;
}

void InteractionPanelBillboard::PerformBillboard()
{
    TurnTo(RotationAlong(DirectionToCamera()));
}

void SimpleBillboard::Wake()
{
    BillboardBase::Wake();
    renderers.clear();
    for (Component* component : Owner().GetAllInChildren<Component>()) {
        if (dynamic_cast<MeshRenderer*>(component) || dynamic_cast<Canvas*>(component))
            renderers.emplace_back(component);
    }
}

void SimpleBillboard::PerformBillboard()
{
    if (hideByDistance) {
        UpdateVisibility();
        if (!isVisible)
            return;
    }
    TurnTo(WantedRotation());
}

void SimpleBillboard::UpdateVisibility()
{
    const bool inRange = Distance(Owner().Position(), cameraTransform->Position()) <= maxVisibleDistance;
    if (inRange == std::exchange(isVisible, inRange))
        return;
    if (disableObjectInsteadOfRenderer) {
        if (targetObjectToDisable)
            targetObjectToDisable->SetActive(inRange);
        return;
    }
    for (Component* renderer : renderers) {
        if (renderer)
            renderer->SetEnabled(inRange);
    }
}

Quat SimpleBillboard::WantedRotation() const
{
    switch (mode) {
    case BillboardMode::LookAtCamera: return RotationAlong(DirectionToCamera());
    case BillboardMode::CameraForward: return cameraTransform->Rotation() * Euler(0, invertDirection ? 180 : 0, 0);
    case BillboardMode::VerticalOnly: return RotationAlong(Flat(DirectionToCamera()));
    }
    return Owner().Rotation();
}
