/*
 * Creates canvases, fits the outermost screen canvas to the screen and keeps canvases registered
 * while they are enabled. Root settles whose job the fitting is: a nested canvas leaves it to its
 * outermost ancestor.
 */
#include "engine/ui/canvas.hpp"

#include "engine/platform/device.hpp"
#include "engine/ui/canvas_view.hpp"

Canvas& Canvas::CreateOnScreen(std::string name, int sortOrder)
{
    Object& object = Object::Create(std::move(name));
    object.Add<RectTransform>();
    return object.Add<Canvas>([&](Canvas& canvas) {
        canvas.sortOrder = sortOrder;
        canvas.FitToScreen();
    });
}

Canvas& Canvas::CreateInWorld(std::string name, Object* parent, Vec2 size, float metresPerUnit)
{
    Object& object = Object::Create(std::move(name), parent);
    object.SetLocalScale(metresPerUnit);
    object.Add<RectTransform>().SetSizeDelta(size);
    return object.Add<Canvas>([](Canvas& canvas) { canvas.space = CanvasSpace::World; });
}

Canvas& Canvas::Root()
{
    const Object* parent = Owner().Parent();
    Canvas* outer = parent ? parent->GetInParents<Canvas>() : nullptr;
    return outer ? outer->Root() : *this;
}

void Canvas::OnEnabled()
{
    Owner().GetOrAdd<RectTransform>();
    FitToScreen();
    CanvasRegistry::Get().Add(*this);
}

void Canvas::OnDisabled()
{
    CanvasRegistry::Get().Remove(*this);
}

void Canvas::FitToScreen()
{
    if (space != CanvasSpace::Screen || &Root() != this)
        return;
    // At least 1 each way, as the scale derived from it is a divisor below.
    const Vec2 screen = glm::max(Screen::Size(), 1.0f);
    // The tighter axis decides: a screen of 2400 by 1080 gives min(1.875, 1.5) = 1.5, so the
    // canvas measures 1600 by 720 units.
    const float scale = std::min(screen.x / referenceSize.x, screen.y / referenceSize.y);
    if (Owner().LocalScale() != Vec3(scale))
        Owner().SetLocalScale(scale);
    Owner().GetOrAdd<RectTransform>().Place(Anchor::Center, screen * 0.5f, screen / scale);
}

bool CanvasGroup::AllowsInteraction(const Object& object)
{
    // A disabled group has no say, but the walk goes on, as one further up may still forbid.
    for (const Object* step = &object; step; step = step->Parent()) {
        const auto* group = step->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable)
            return false;
    }
    return true;
}
