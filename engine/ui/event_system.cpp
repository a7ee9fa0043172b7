/*
 * Turns touches and the mouse into presses on interface objects and sends the notices to their
 * handlers. Each frame the current system reads the input and passes it to PressDown, Follow and
 * Lift, which keep one Press per pointer. Raycast finds the object under a point, and from there
 * the nearest handler above becomes the target. A press may also belong to a scroll view, which
 * takes it over once the pointer has strayed far enough.
 */
#include "engine/ui/event_system.hpp"

#include "engine/core/per_run.hpp"
#include "engine/core/time.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/input.hpp"
#include "engine/ui/canvas_view.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/placement.hpp"
#include "engine/ui/scroll_view.hpp"

namespace {

/// How far a pointer strays, as a share of the screen's height, before its press becomes a scroll.
constexpr float DragThreshold = 0.016f;

// Shared by all systems of a run. The first one in the list is current, and the next takes over
// when it is disabled.
struct Enabled {
    std::vector<EventSystem*> systems;
};

IPressHandler* AsHandler(Component& component)
{
    // Disabled handlers count as absent, so a press goes on to the next object above.
    return component.IsEnabled() ? dynamic_cast<IPressHandler*>(&component) : nullptr;
}

template <typename Test>
bool AnyHandler(const Object& object, Test test)
{
    return std::ranges::any_of(object.Components(), [&](const auto& component) {
        const IPressHandler* handler = AsHandler(*component);
        return handler && test(*handler);
    });
}

Object* PressTargetOf(Object* hit)
{
    while (hit && !AnyHandler(*hit, [](const IPressHandler&) { return true; }))
        hit = hit->Parent();
    return hit;
}

ScrollView* ScrollViewAround(const Object* hit)
{
    ScrollView* view = hit ? hit->GetInParents<ScrollView>() : nullptr;
    return view && view->IsActiveAndEnabled() ? view : nullptr;
}

// Does nothing without a target. The pointer is passed by value, since a handler may cause the
// Press it came from to be removed.
void Send(const Object* target, void (IPressHandler::*notice)(const Pointer&), Pointer pointer)
{
    // By index, as a handler may add components.
    for (std::size_t i = 0; target && i < target->Components().size(); ++i) {
        if (IPressHandler* handler = AsHandler(*target->Components()[i]))
            Guarded([&] { (handler->*notice)(pointer); }, target);
    }
}

struct Hits {
    Object* topmost = nullptr;
    Object* backdrop = nullptr;
};

Hits HitsOn(const CanvasView& view, Vec2 screenPoint)
{
    Hits hits;
    const std::optional<Vec2> point = view.plane.FromScreen(screenPoint);
    if (!point)
        return hits;
    const auto test = [&](const Graphic& graphic, const Rect& rect, const Placement& placement) {
        // The clip is in canvas units but the rectangle is in the graphic's own, hence the
        // inverse.
        const bool isHit = graphic.pointerTarget && placement.clip.Contains(*point) &&
                           rect.Contains(placement.toCanvas.Inverse()(*point));
        // Later graphics replace earlier ones, so the last one hit wins. In the world only
        // graphics with a handler on or above them count; on the screen any pointer target stops
        // the pointer.
        if (isHit && (!view.IsInWorld() || PressTargetOf(&graphic.Owner())))
            (graphic.isBackdrop ? hits.backdrop : hits.topmost) = &graphic.Owner();
    };
    VisitGraphics(view, Purpose::Pointing, std::cref(test));
    return hits;
}

} // namespace

EventSystem* EventSystem::Current()
{
    const auto& systems = PerRun<Enabled>().systems;
    return systems.empty() ? nullptr : systems.front();
}

// Goes through the views against the order of drawing, the screen before the world. A backdrop is
// returned only if no canvas has an ordinary hit, and then it is the frontmost.
Object* EventSystem::Raycast(Vec2 screenPoint)
{
    Object* backdrop = nullptr;
    for (const CanvasSpace space : {CanvasSpace::Screen, CanvasSpace::World}) {
        const std::span<const CanvasView> views = CanvasRegistry::Get().InSight(space);
        for (auto view = views.rbegin(); view != views.rend(); ++view) {
            const Hits hits = HitsOn(*view, screenPoint);
            if (hits.topmost)
                return hits.topmost;
            backdrop = backdrop ? backdrop : hits.backdrop;
        }
    }
    return backdrop;
}

bool EventSystem::Reaches(Vec2 screenPoint, const Object& object)
{
    // Outside the screen nothing is reached, so a pointer that slides off the edge has left its
    // target.
    const Object* hit = Rect{{}, Screen::Size()}.Contains(screenPoint) ? Raycast(screenPoint) : nullptr;
    return hit && hit->IsWithin(object);
}

bool EventSystem::IsPointerOverInterface(int pointerId) const
{
    for (const Press& press : presses) {
        // For a press of this frame the answer from its start is used, as its handlers may already
        // have closed what was hit.
        if (press.pointer.id == pointerId && press.frame == Time::Frame())
            return press.beganOverInterface;
    }
    if (pointerId == Pointer::mouse)
        return Raycast(Input::MousePosition()) != nullptr;
    return std::ranges::any_of(
        Input::Touches(), [&](const Touch& touch) { return touch.fingerId == pointerId && Raycast(touch.position); });
}

void EventSystem::OnEnabled()
{
    PerRun<Enabled>().systems.push_back(this);
}

void EventSystem::OnDisabled()
{
    std::erase(PerRun<Enabled>().systems, this);
    // Lift removes the press before it sends anything, so the loop ends even if handlers change
    // the list. Nothing is clicked.
    while (!presses.empty())
        Lift(presses.back().pointer.id, false);
}

void EventSystem::Tick()
{
    if (Current() != this)
        return;

    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began)
            PressDown(touch.fingerId, touch.position);
        else
            Follow(touch.fingerId, touch.position);
        // Comes after Follow, so that the lift is judged at the touch's last position.
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled)
            Lift(touch.fingerId, touch.phase == TouchPhase::Ended);
    }

    Follow(Pointer::mouse, Input::MousePosition());
    if (Input::WasReleased(MouseButton::Left))
        Lift(Pointer::mouse, true);
    if (Input::WasPressed(MouseButton::Left))
        PressDown(Pointer::mouse, Input::MousePosition());

    if (Input::WheelNotches() != 0) {
        if (ScrollView* view = ScrollViewAround(Raycast(Input::MousePosition())))
            view->TurnWheel(Input::WheelNotches());
    }
}

// A handler may disable this system, which empties `presses`: no Press is touched after a notice has been sent.

void EventSystem::PressDown(int id, Vec2 position)
{
    // Ends a press left over from the same pointer, so that an id occurs once. Its handlers may
    // disable this system, hence the check that follows.
    Lift(id, false);
    if (!IsActiveAndEnabled())
        return;
    Object* hit = Raycast(position);
    Press press;
    press.pointer = {id, position, position};
    press.frame = Time::Frame();
    press.beganOverInterface = hit != nullptr;
    press.target = PressTargetOf(hit);
    // A handler that keeps the pointer, such as one that is dragged itself, rules out scrolling
    // for this press.
    if (!press.target || !AnyHandler(*press.target, std::mem_fn(&IPressHandler::KeepsPointer)))
        press.scrollView = ScrollViewAround(hit);
    if (press.scrollView)
        press.scrollView->StopMovement();
    // Must be listed before the notice goes out, so that a handler that disables this system also
    // gets the press lifted.
    presses.push_back(press);
    Send(press.target, &IPressHandler::OnPointerDown, press.pointer);
}

void EventSystem::Follow(int id, Vec2 position)
{
    Press* press = Find(id);
    if (!press || press->pointer.position == position)
        return;
    press->pointer.position = position;
    // Copied now, since the Press may be gone after the first notice.
    const Pointer pointer = press->pointer;
    Object* const target = press->target;

    if (ScrollView* view = press->scrollView) {
        if (press->isScrolling)
            return view->Drag(pointer);
        // On a screen 1080 high the threshold is about 17 pixels. If the view refuses the drag,
        // the press stays an ordinary one and the next move asks again.
        if (Length(position - pointer.pressPosition) > DragThreshold * Screen::Size().y && view->BeginDrag(pointer)) {
            press->isScrolling = true;
            // The target gets its release now and is then forgotten, so a scroll never ends in a
            // click.
            press->target = nullptr;
            view->Drag(pointer);
            return Send(target, &IPressHandler::OnPointerUp, pointer);
        }
    }

    const bool leaves = target && !press->hasLeftTarget && !Reaches(position, *target);
    // Recorded before any notice is sent. The exit goes out at most once per press, and no further
    // raycasts are needed for it.
    press->hasLeftTarget |= leaves;
    Send(target, &IPressHandler::OnPointerMove, pointer);
    if (leaves)
        Send(target, &IPressHandler::OnPointerExit, pointer);
}

void EventSystem::Lift(int id, bool mayClick)
{
    const Press* found = Find(id);
    if (!found)
        return;
    // Copied and removed first, so that a handler that calls back in finds the press already over.
    const Press press = *found;
    presses.erase(presses.begin() + (found - presses.data()));

    if (press.isScrolling && press.scrollView)
        press.scrollView->EndDrag();
    // Decided before the release is announced, as a handler may change what lies under the
    // pointer. Only the place of release matters: a pointer that left the target and came back
    // still clicks.
    const bool clicks = mayClick && press.target && PressTargetOf(Raycast(press.pointer.position)) == press.target;
    Send(press.target, &IPressHandler::OnPointerUp, press.pointer);
    if (clicks)
        Send(press.target, &IPressHandler::OnPointerClick, press.pointer);
}

EventSystem::Press* EventSystem::Find(int id)
{
    const auto found = std::ranges::find(presses, id, [](const Press& press) { return press.pointer.id; });
    // The result points into the list and holds only until a press is added or removed.
    return found == presses.end() ? nullptr : &*found;
}
