#include "tests/support/newcomer.hpp"

#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/platform/device.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "guidance/tutorials/arrow_path_generator.hpp"
#include "services/interaction/interaction_panel.hpp"

#include <algorithm>

namespace {

/// The time it takes to look at a finger, in which windows finish opening and the camera its turn.
constexpr double LookingSeconds = 0.9;

bool IsOnScreen(Vec2 pixel)
{
    return Rect{{}, Screen::Size()}.Contains(pixel);
}

bool IsInView(Vec3 point)
{
    const Camera* camera = Camera::Main();
    const Vec3 seen = camera ? camera->WorldToScreenPoint(point) : Vec3();
    return seen.z > 0 && IsOnScreen(Vec2(seen));
}

const Object* FirstArrow(bool inViewOnly)
{
    for (const Object* arrow : ArrowPathGenerator::Instance()->Owner().Children()) {
        if (arrow->IsActive() && arrow->Name() == "Arrow" && (!inViewOnly || IsInView(arrow->Position())))
            return arrow;
    }
    return nullptr;
}

struct Fingertip {
    /// A little past the tip.
    Vec2 pixel;
    /// Where the finger points, on the screen.
    Vec2 direction;
};

/// How each picture of the hand holds it: the tip, as a share of the picture's rectangle, and the way it points.
struct Hand {
    std::string_view picture;
    Vec2 tip;
    Vec2 pointing;
};
constexpr Hand Hands[] = {
    {"finger", {0.41f, 1}, {0, 1}},
    {"finger_down", {0.59f, 0}, {0, -1}},
    {"finger_right", {1, 0.59f}, {1, 0}},
};

/// Whether something that the finger does not point at lies over this point of it: a prompt's card, say, over a board
/// far off.
bool IsHidden(const Image& hand, Vec2 pixel)
{
    const Object* target = hand.Owner().Parent() ? hand.Owner().Parent()->Parent() : nullptr;
    const Object* over = EventSystem::Raycast(pixel);
    for (const Object* step = over; step; step = step->Parent()) {
        if (step == target)
            return false;
    }
    return over != nullptr;
}

/// The first finger that can be seen, by its picture alone.
std::optional<Fingertip> SeenFingertip()
{
    for (const Image* image : Scene::FindAll<Image>()) {
        const auto hand = std::ranges::find(Hands, image->sprite.Name(), &Hand::picture);
        if (hand == std::end(Hands) || !image->IsShown())
            continue;
        const RectTransform& frame = image->Rectangle();
        const Rect rect = frame.LocalRect();
        const Vec2 tip = rect.min + hand->tip * rect.Size();
        const Vec2 past = tip + hand->pointing * rect.Size() * 0.12f;
        const auto from = frame.LocalToScreen(tip);
        const auto to = frame.LocalToScreen(past);
        if (from && to && IsOnScreen(*to) && *to != *from && !IsHidden(*image, *to))
            return Fingertip{*to, glm::normalize(*to - *from)};
    }
    return std::nullopt;
}

} // namespace

bool Newcomer::PlayUntil(const std::function<bool()>& done, double maxSeconds)
{
    for (const double end = Time::RealNow() + maxSeconds; !done() && Time::RealNow() < end;) {
        const Object* arrow = FirstArrow(true);
        if (arrow) {
            lastHeading = arrow->Forward();
            framesToRunOn = 20;
        }
        // Where the arrows end, they go on a few steps before they look what is there.
        const bool arrived = !arrow && framesToRunOn <= 0;
        if (PressAtFinger())
            framesToRunOn = 0;
        else if (arrived && HoldPrompt())
            continue;
        else if (arrived && FirstArrow(false))
            LookAround();
        else
            FollowArrows(framesToRunOn-- > 0 ? lastHeading : Vec3());
    }
    game.Steer({});
    return done();
}

bool Newcomer::PressAtFinger()
{
    if (!SeenFingertip())
        return false;

    // A finger bobs toward what it points at: they watch it for a moment, and press where it reaches furthest.
    game.Steer({});
    std::optional<Fingertip> furthest;
    for (const double end = Time::RealNow() + LookingSeconds; Time::RealNow() < end;) {
        game.Step();
        const auto tip = SeenFingertip();
        const bool moved = tip && furthest && glm::distance(tip->pixel, furthest->pixel) > 60;
        if (tip && (!furthest || moved || glm::dot(tip->pixel - furthest->pixel, tip->direction) > 0))
            furthest = tip;
    }
    if (furthest && SeenFingertip())
        game.TapScreen(furthest->pixel);
    return true;
}

bool Newcomer::HoldPrompt()
{
    const InteractionPanel& prompt = *InteractionPanel::Instance();
    if (!prompt.IsVisible())
        return false;

    game.Steer({});
    game.Wait(0.2);
    const double seconds = prompt.holdDuration + 0.1;
    if (!game.IsTouch()) {
        game.SetKey(Key::E, true);
        game.Wait(seconds);
        game.SetKey(Key::E, false);
    } else if (GameDriver::CanClick(*prompt.PanelRoot())) {
        game.Click(*prompt.PanelRoot(), seconds);
    }
    game.WaitUntil([&] { return !prompt.IsVisible(); }, 1);
    // They admire what they have done, which gives a Mubble that they placed time to earn something to collect.
    game.Wait(1);
    return true;
}

void Newcomer::FollowArrows(Vec3 heading)
{
    const Vec3 before = GameDriver::Player().Position();
    game.Steer(framesToEdge-- > 0 ? Euler(0, 80, 0) * heading : heading);
    game.Step();

    const float progress = glm::dot(GameDriver::Player().Position() - before, heading);
    framesBlocked = heading != Vec3() && framesToEdge < 0 && progress < 0.015f ? framesBlocked + 1 : 0;
    if (framesBlocked > 30)
        framesToEdge = 40;
}

void Newcomer::LookAround()
{
    game.Steer({});
    game.Drag({24, 0});
    game.Step();
}
