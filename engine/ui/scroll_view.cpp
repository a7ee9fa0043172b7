/*
 * Scrolls by turning the content's position into an offset from the window's top left and back;
 * each move goes through MoveTo. During a drag, Drag places the content while LateTick only
 * measures its speed. Afterwards LateTick lets it glide on at that speed and pulls it back from
 * beyond an end. ScrollTo clamps and stops, whereas a drag or a glide may pass the ends for a
 * while.
 */
#include "engine/ui/scroll_view.hpp"

#include "engine/core/time.hpp"

namespace {

// Rates per second, for things that approach their end ever more slowly.
constexpr float GlideDecay = 2.5f;
constexpr float SpringRate = 14;
constexpr float VelocitySmoothing = 20;

/// Canvas units a second below which a glide stops.
constexpr float RestingSpeed = 5;
/// The share of a drag past an end that the content follows.
constexpr float OverscrollGive = 0.35f;

/// Offsets grow as the content moves left and up.
constexpr Vec2 OffsetToMotion{-1, 1};

// The share of a remaining distance covered in this time. It does not depend on the frame rate: at
// rate 14, one step of 0.1 s covers 75%, and so do two of 0.05 s that each cover half of what is
// left.
float ShareGone(float rate, float seconds)
{
    return 1 - std::exp(-rate * seconds);
}

} // namespace

Vec2 ScrollView::Offset() const
{
    const RectTransform* window = Window();
    if (!window)
        return {};
    const Vec2 position(content->Owner().LocalPosition());
    const Rect view = window->LocalRect();
    const Rect inner = content->LocalRect();
    // With the window's left at -100, the content's left at -150 in its own space and its position
    // at 30, the content starts at -120, so the offset is 20. An axis that does not scroll reads
    // zero.
    return Vec2(view.min.x - inner.min.x - position.x, inner.max.y + position.y - view.max.y) * Axes();
}

Vec2 ScrollView::MaxOffset() const
{
    const RectTransform* window = Window();
    return window ? glm::max(content->Size() - window->Size(), 0.0f) * Axes() : Vec2();
}

void ScrollView::ScrollTo(Vec2 offset)
{
    StopMovement();
    MoveTo(glm::clamp(offset, Vec2(), MaxOffset()));
}

void ScrollView::Reveal(const RectTransform& item)
{
    const RectTransform* window = Window();
    if (!window)
        return;
    // Goes through world space, so the item may lie at any depth inside the content.
    const auto inWindow = [&](Vec2 point) { return Vec2(window->Owner().ToLocal(item.Owner().ToWorld({point, 0}))); };
    const Rect view = window->LocalRect();
    // In a view from 0 to 100, an item from 90 to 120 needs a motion of -20, which raises the
    // horizontal offset by 20.
    const Vec2 motion = glm::max(view.min - inWindow(item.LocalRect().min), 0.0f) +
                        glm::min(view.max - inWindow(item.LocalRect().max), 0.0f);
    ScrollTo(Offset() + motion * OffsetToMotion);
}

void ScrollView::OnDisabled()
{
    isDragged = false;
    StopMovement();
}

void ScrollView::LateTick()
{
    const float seconds = Time::RealDelta();
    if (seconds <= 0)
        return;
    const Vec2 offset = Offset();
    if (isDragged) {
        // Blending evens out jerky frames, and a pointer held still before it lifts drains the
        // speed, so no glide follows.
        velocity = Lerp(velocity, (offset - lastOffset) / seconds, ShareGone(VelocitySmoothing, seconds));
        lastOffset = offset;
        return;
    }

    const Vec2 excess = offset - glm::clamp(offset, Vec2(), MaxOffset());
    // Stops only the glide; the spring below still works until the excess is under 0.01.
    if (Length(velocity) < RestingSpeed)
        StopMovement();
    if (velocity == Vec2() && Length(excess) < 0.01f)
        return;
    const bool isPastEnd = excess != Vec2();
    // Past an end the speed dies at 28 a second instead of 2.5, so the spring soon wins.
    velocity *= 1 - ShareGone(isPastEnd ? 2 * SpringRate : GlideDecay, seconds);
    MoveTo(offset + velocity * seconds - excess * ShareGone(SpringRate, seconds));
}

bool ScrollView::BeginDrag(const Pointer& pointer)
{
    const RectTransform* window = Window();
    // Uses where the press began, so the first Drag also makes up the distance moved before the
    // drag started.
    const std::optional<Vec2> point = window ? window->ScreenToLocal(pointer.pressPosition) : std::nullopt;
    if (isDragged || !point)
        return false;
    isDragged = true;
    grabPoint = *point;
    grabOffset = lastOffset = Offset();
    return true;
}

void ScrollView::Drag(const Pointer& pointer)
{
    const RectTransform* window = Window();
    const std::optional<Vec2> point = window ? window->ScreenToLocal(pointer.position) : std::nullopt;
    if (!isDragged || !point)
        return;
    const Vec2 wanted = grabOffset + (*point - grabPoint) * OffsetToMotion;
    // Past an end the content follows at 35%: with a maximum of 200 and 300 wanted, it goes to
    // 235.
    MoveTo(Lerp(glm::clamp(wanted, Vec2(), MaxOffset()), wanted, OverscrollGive));
}

void ScrollView::TurnWheel(float notches)
{
    // Positive notches lead back towards the start. The wheel turns the vertical axis if both are
    // on.
    ScrollTo(Offset() - (vertical ? Vec2(0, 1) : Vec2(1, 0)) * notches * wheelStep);
}

const RectTransform* ScrollView::Window() const
{
    if (!content)
        return nullptr;
    const Object* parent = content->Owner().Parent();
    return viewport || !parent ? viewport.Get() : parent->Get<RectTransform>();
}

void ScrollView::MoveTo(Vec2 offset)
{
    // Moves by the difference from the present offset, so the content's anchors and pivot may be
    // anything.
    if (content)
        content->SetAnchoredPosition(content->AnchoredPosition() + (offset - Offset()) * Axes() * OffsetToMotion);
}
