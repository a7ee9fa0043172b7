/*
 * Turns objects toward a camera each frame, late in the tick, and measures how large a world
 * canvas appears on the screen. The base class finds the camera and calls PerformBillboard, where
 * each subclass picks a rotation and passes it to TurnTo, which puts back the locked axes. The
 * prompt panel then also rescales its canvas and moves its card, while the label can hide itself
 * by distance. Subclasses that override Wake must call the base version, because it records the
 * angles that locked axes return to.
 */
#include "services/effects/billboards.hpp"

#include "engine/platform/device.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "services/ui/widgets.hpp"

Camera* BillboardBase::GetTargetCamera() const
{
    return targetCamera;
}

void BillboardBase::SetTargetCamera(Camera* camera)
{
    targetCamera = camera;
    // Without this, the next InitializeCamera could put the main camera back in place of the one
    // chosen here.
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
    // The search runs only while there is no camera object, so a new main camera is not picked up
    // as long as the old one is still held.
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
    // Compared with a squared length, so it stands for a distance of about 0.00001. A direction
    // that short gives no usable heading.
    constexpr float practicallyZero = 9.9999994e-11f;
    return SquaredLength(direction) < practicallyZero ? Owner().Rotation() : LookRotation(direction);
}

void BillboardBase::TurnTo(Quat rotation)
{
    // The mix takes the waking angle for each locked axis and the new angle for the others.
    if (lockX || lockY || lockZ)
        rotation = Euler(glm::mix(EulerAngles(rotation), initialRotation, glm::bvec3(lockX, lockY, lockZ)));
    Owner().SetRotation(rotation);
}

float ScreenUnitsPerUnit(const RectTransform& part, const Rect& area, const Camera& camera)
{
    Canvas* canvas = part.Owner().GetInParents<Canvas>();
    if (!canvas)
        return 0;
    const Mat4 toClip = camera.ViewProjectionMatrix();
    const Mat4 toWorld = part.Owner().WorldMatrix();
    // A unit up the canvas, as capitals stand.
    const Vec3 up(canvas->Root().Owner().WorldMatrix()[1]);
    // At least 1 by 1, so that the division by pixelsPerScreenUnit below cannot be by zero.
    const Vec2 screen = glm::max(Screen::Size(), 1.0f);
    const auto toScreen = [&](Vec3 point) -> std::optional<Vec2> {
        const Vec4 clip = toClip * Vec4(point, 1);
        // Dividing by w gives -1 to 1, which is then mapped to pixels: 0 lands at half the screen.
        // A point not beyond the near distance has no usable place on the screen.
        return clip.w > camera.nearClip ? std::optional((Vec2(clip) / clip.w + 1.0f) * 0.5f * screen) : std::nullopt;
    };
    float pixels = std::numeric_limits<float>::max();
    for (const Vec2& corner : {area.min, area.max, Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y)}) {
        const Vec3 point(toWorld * Vec4(corner, 0, 1));
        const auto from = toScreen(point);
        const auto to = toScreen(point + up);
        if (!from || !to)
            return 0;
        pixels = std::min(pixels, glm::distance(*from, *to));
    }
    const float pixelsPerScreenUnit = std::min(screen.x / UI::ReferenceSize.x, screen.y / UI::ReferenceSize.y);
    // A unit that covers 8 pixels, where an interface unit takes 2, gives 4.
    return pixels / pixelsPerScreenUnit;
}

void InteractionPanelBillboard::Wake()
{
    BillboardBase::Wake();
    lockZ = true;
    // The scale, place and pivot are noted before KeepReadable changes them, and every later frame
    // is worked out from these, so changes do not pile up.
    ownScale = Owner().LocalScale().y;
    if (card) {
        ownPlace = card->AnchoredPosition();
        ownPivot = card->Pivot();
    }
}

void InteractionPanelBillboard::PerformBillboard()
{
    // Turned first, because the measurement in KeepReadable depends on how the canvas faces the
    // camera.
    TurnTo(RotationAlong(DirectionToCamera()));
    KeepReadable();
}

void InteractionPanelBillboard::KeepReadable()
{
    const Camera* camera = cameraTransform->Get<Camera>();
    if (!card || !camera)
        return;
    const bool beside = partner && partner->Owner().LocalScale().x > 0;
    // Set before measuring, since the pivot decides where the card's rectangle lies.
    if (const Vec2 pivot = beside ? Vec2(1, ownPivot.y) : ownPivot; card->Pivot() != pivot)
        card->SetPivot(pivot);
    const float shown = ScreenUnitsPerUnit(*card, card->LocalRect(), *camera);
    if (shown <= 0)
        return;
    // The size shown already includes the present growth, so that is divided out. With an own
    // scale of 0.01, a present scale of 0.02 and 0.8 shown, the growth becomes 2 / 0.8 = 2.5. The
    // floor of 1 keeps the canvas from shrinking below its own scale.
    const float growth = std::max(Owner().LocalScale().y / ownScale / shown, 1.0f);
    Owner().SetLocalScale(ownScale * growth);
    const float bottom = card->Size().y * card->Pivot().y;
    // Keeps the bottom edge at its height. With the place at 100, a bottom of 40 and a growth of
    // 2, the edge was at 60; the new place is 30 + 40 = 70, whose edge at 30 is drawn twice as
    // high, at 60 again.
    const Vec2 place(beside ? -partner->AnchoredPosition().x : ownPlace.x, (ownPlace.y - bottom) / growth + bottom);
    if (card->AnchoredPosition() != place)
        card->SetAnchoredPosition(place);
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
    // Objects are switched only when the answer changes. As isVisible starts true, a label that
    // begins in range is left untouched.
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
    // Uses the camera's rotation and not its position, so labels in this mode all face the same
    // way.
    case BillboardMode::CameraForward: return cameraTransform->Rotation() * Euler(0, invertDirection ? 180 : 0, 0);
    case BillboardMode::VerticalOnly: return RotationAlong(Flat(DirectionToCamera()));
    }
    return Owner().Rotation();
}
