/*
 * Collects the frame's immediate items and paints them in the order they were added. BeginFrame
 * must come first: it drops the last frame's items and clicks, then reads the mouse and touches.
 * Press positions outlive the frame, because a press and its lift mostly fall in different ones.
 */
#include "engine/ui/immediate_queue.hpp"

#include "engine/core/per_run.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/input.hpp"
#include "engine/ui/image_mesh.hpp"
#include "engine/ui/painter.hpp"
#include "engine/ui/pointer.hpp"
#include "engine/ui/text_look.hpp"

namespace {

// Flips from a top-left origin to the interface's upward y. On a screen 1080 high, a y of 10 and a
// height of 50 give a rectangle from 1020 to 1070.
Rect RectOf(const Immediate::Area& area)
{
    const float top = Screen::Size().y - area.y;
    return {{area.x, top - area.height}, {area.x + area.width, top}};
}

} // namespace

ImmediateQueue& ImmediateQueue::Get()
{
    return PerRun<ImmediateQueue>();
}

void ImmediateQueue::BeginFrame()
{
    items.clear();
    clicks.clear();
    Track(Pointer::mouse, Input::MousePosition(), Input::WasPressed(MouseButton::Left),
          Input::WasReleased(MouseButton::Left));
    for (const Touch& touch : Input::Touches())
        Track(touch.fingerId, touch.position, touch.phase == TouchPhase::Began, touch.phase == TouchPhase::Ended);
}

void ImmediateQueue::Track(int pointerId, Vec2 position, bool began, bool ended)
{
    if (ended)
        clicks.push_back({pressPositions[pointerId], position});
    if (began)
        pressPositions[pointerId] = position;
}

void ImmediateQueue::Add(const Immediate::Area& area, std::string_view text, const Immediate::Style& style,
                         float degrees)
{
    items.push_back({RectOf(area), std::string(text), style, degrees});
}

bool ImmediateQueue::WasClicked(const Immediate::Area& area) const
{
    const Rect rect = RectOf(area);
    // Both ends must lie inside, so sliding off before lifting cancels the click. The press is
    // tested against the area as given now, even if the button has moved since.
    return std::ranges::any_of(
        clicks, [&](const Click& click) { return rect.Contains(click.down) && rect.Contains(click.up); });
}

void ImmediateQueue::Paint(Painter& painter)
{
    for (const auto& [rect, text, style, degrees] : items) {
        // Negated because the angle is given clockwise. The turn covers the text as well as the
        // box.
        painter.UseScreen(Affine::Turn(-degrees, rect.Center()));
        if (style.background.a > 0) {
            UiMesh& mesh = painter.ScratchMesh();
            mesh.clear();
            ImageMesher mesher(mesh, style.sprite, style.background);
            mesher.Sliced(rect, 1);
            painter.PaintMesh(mesh, style.sprite, mesher.SpriteLength(), ImageMaterial::Plain);
        }
        const Rect inside = style.padding.Inside(rect);
        const auto fontSize = static_cast<float>(style.fontSize);
        // One layout serves all items, so each text is painted before the next replaces it.
        layout.Set(text, {inside.Size(), fontSize, fontSize, 1, style.alignment, true});
        painter.PaintText(layout, inside.min, style.textColor, {});
    }
}
