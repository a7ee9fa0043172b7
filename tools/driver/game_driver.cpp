/*
 * Player input is turned into host events, and the engine is run frame by frame to take them in.
 * Events sent to the host wait there until a Step, so most actions send and then step, while
 * steering only sends and leaves the frame to its caller. Pointer actions check against the
 * current UI and camera before they press, and throw a PlayError if they cannot go on. Launch,
 * Step and Draw are the only places that start, update or draw the engine. The steering state
 * remembered here has to match what the running engine was last told.
 */
#include "tools/driver/game_driver.hpp"

#include "app/mubble_heist.hpp"
#include "engine/core/scene.hpp"
#include "engine/platform/file_preference_storage.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/rendering.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/floating_joystick.hpp"
#include "engine/ui/rect_transform.hpp"
#include "player/character/third_person_controller.hpp"

#include <fmt/core.h>

namespace {

// Separate finger numbers let a tap or drag happen while the steering finger stays down.
constexpr int PointingFinger = 0;
constexpr int SteeringFinger = 1;

const Camera& MainCamera()
{
    if (const Camera* camera = Camera::Main())
        return *camera;
    throw PlayError("there is no camera");
}

bool IsOnScreen(Vec2 pixel)
{
    return Rect{{}, Screen::Size()}.Contains(pixel);
}

// Empty if the element has no RectTransform, if that gives no centre, or if the centre lies
// outside the screen.
std::optional<Vec2> CenterOnScreen(const Object& element)
{
    const auto* rect = element.Get<RectTransform>();
    const auto center = rect ? rect->CenterOnScreen() : std::nullopt;
    return center && IsOnScreen(*center) ? center : std::nullopt;
}

/// The first point of a coarse grid over part of the screen, given in fractions of it, where `suits` what is hit.
Vec2 FindSpot(Rect part, const std::function<bool(const Object*)>& suits, std::string_view wanted)
{
    // Both edges are included, so 7 by 7 points are tried, row by row from the minimum corner. For
    // Drag on a 1280 by 720 screen the first is (768, 360).
    constexpr int Steps = 6;
    for (int row = 0; row <= Steps; ++row) {
        for (int column = 0; column <= Steps; ++column) {
            const Vec2 pixel = (part.min + part.Size() * Vec2(column, row) / float{Steps}) * Screen::Size();
            if (suits(EventSystem::Raycast(pixel)))
                return pixel;
        }
    }
    throw PlayError(fmt::format("{} is covered", wanted));
}

/// The stick position that moves the player this way: movement follows the camera's axes, with their height dropped.
Vec2 StickFor(Vec3 direction)
{
    const Object& view = MainCamera().Owner();
    const Vec3 right = Flat(view.Right());
    const Vec3 forward = Flat(view.Forward());
    // Dropping the height shortens a tilted axis, and dividing by its squared length makes up for
    // that, so the camera's pitch does not skew the direction.
    const Vec2 stick(glm::dot(direction, right) / SquaredLength(right),
                     glm::dot(direction, forward) / SquaredLength(forward));
    // A nonzero direction becomes a full push whatever its length. A tiny one becomes exactly
    // zero, which the steering methods take as letting go.
    return Length(stick) > 1e-5f ? glm::normalize(stick) : Vec2();
}

/// Shows another storage each set of values before handing it on.
class ObservedStorage final : public PreferenceStorage {
public:
    ObservedStorage(std::unique_ptr<PreferenceStorage> inner, std::function<void(const PreferenceValues&)> observer)
        : inner(std::move(inner)), observer(std::move(observer))
    {}

    PreferenceValues Load() override { return inner->Load(); }
    void Store(PreferenceValues values) override
    {
        // The observer has to come first, because the values are moved away on the next line. If
        // it throws, nothing is stored.
        observer(values);
        inner->Store(std::move(values));
    }
    void Wait() override { inner->Wait(); }

private:
    std::unique_ptr<PreferenceStorage> inner;
    std::function<void(const PreferenceValues&)> observer;
};

} // namespace

GameDriver::GameDriver(const DriverOptions& options)
    : frameSeconds(options.frameSeconds), drawEveryFrame(options.drawEveryFrame)
{
    host.facts.isMobile = options.touch;
    host.facts.platform = options.touch ? "Android" : "Linux";
    host.facts.isEditor = options.editor;
    host.facts.language = options.language;
    host.facts.decimalSeparator = options.language == "en" ? '.' : ',';
    host.screenSize = options.screenSize;
    host.seed = options.seed;
    host.now = options.clock.value_or(host.now);
    if (!options.saveFolder.empty())
        host.storage = std::make_unique<FilePreferenceStorage>(options.saveFolder);
    // Wraps whichever storage was settled on above, so this has to follow the choice of the save
    // folder.
    if (options.onStore)
        host.storage = std::make_unique<ObservedStorage>(std::move(host.storage), options.onStore);
    Launch();
}

// Takes the host as it is configured now, and runs one frame, so the game has been updated once by
// the time the constructor or Restart returns.
void GameDriver::Launch()
{
    engine.emplace(host);
    engine->Start(MubbleHeist());
    Step();
}

void GameDriver::Step(double seconds)
{
    secondsPlayed += seconds;
    // The clock moves first, so the update sees the time at the end of its frame.
    host.AdvanceClock(seconds);
    meter.TimeUpdate([&] { engine->Update(seconds); });
    if (drawEveryFrame)
        Draw();
}

void GameDriver::Draw()
{
    if (!window)
        window.emplace("Mubble Heist", host.screenSize, Window::Kind::OffScreen);
    meter.TimeDraw([&] {
        engine->Draw();
        // Inside the timed work, so that the sample covers finishing the picture as well as
        // issuing it.
        Rendering::Finish();
    });
}

void GameDriver::Wait(double seconds)
{
    // Rounds to whole frames: 0.5 seconds at 1/60 is 30 frames, and less than half a frame is
    // none.
    for (int frames = RoundToInt(seconds / frameSeconds); frames > 0; --frames)
        Step();
}

// The condition is tested before each frame and again at the end, so success on the last frame
// counts. It may be called once more after it has held, and should bear repeating.
bool GameDriver::WaitUntil(const std::function<bool()>& condition, double maxSeconds)
{
    for (int frames = RoundToInt(maxSeconds / frameSeconds); frames > 0 && !condition(); --frames)
        Step();
    return condition();
}

void GameDriver::Restart(const std::function<void()>& whileClosed)
{
    // The old engine must be gone before `whileClosed` runs, so that the callback finds the game
    // closed.
    engine.reset();
    HostEvents undelivered;
    // Takes events that the old engine never received, such as keys sent by Steer without a frame,
    // and discards them so that the new one does not get them.
    host.Poll(undelivered);
    // The new engine knows of no finger or key held down. If these were kept, the next Steer would
    // leave out the press it needs.
    stickOrigin.reset();
    heldKeys = glm::ivec2(0);
    if (whileClosed)
        whileClosed();
    Launch();
}

void GameDriver::Notify(AppNotice notice)
{
    host.Send(notice);
    Step();
}

void GameDriver::AcceptConsent()
{
    Wait(0.5);
    // With no such dialog, as on a save that has already agreed, only the first wait happens.
    if (const Object* accept = Scene::FindByName("ConsentAccept")) {
        Click(*accept);
        Wait(0.5);
    }
}

void GameDriver::SetKey(Key key, bool down)
{
    host.Send(KeyChange{key, down});
    Step();
}

// Takes two frames, so the game sees the key down in one update and up in a later one.
void GameDriver::Press(Key key)
{
    SetKey(key, true);
    SetKey(key, false);
}

bool GameDriver::CanClick(const Object& element)
{
    const auto center = CenterOnScreen(element);
    return element.IsActive() && center && EventSystem::Reaches(*center, element);
}

void GameDriver::Click(const Object& element, double holdSeconds)
{
    // As a person would, wait for a window that is still popping up or sliding in to come to rest, so that the
    // press lands where the element is and not where it was a frame ago.
    constexpr int MostFramesToSettle = 60;
    auto center = CenterOnScreen(element);
    // At least one frame passes even for an element at rest. Movement under half a pixel between
    // frames counts as still; after 60 frames the press goes ahead anyway, at the latest centre.
    // Leaving the screen empties the centre and ends the loop.
    for (int frame = 0; frame < MostFramesToSettle && center; ++frame) {
        Step();
        const auto now = CenterOnScreen(element);
        const bool still = now && Length(*now - *center) < 0.5f;
        center = now;
        if (still)
            break;
    }
    if (!center)
        throw PlayError(element.Path() + " is not on screen");
    if (!CanClick(element)) {
        const Object* cover = EventSystem::Raycast(*center);
        throw PlayError(element.Path() + (cover ? " is covered by " + cover->Path() : " does not take the pointer"));
    }
    TapScreen(*center, holdSeconds);
}

// Each call takes one frame. Touch sends a single event, while the mouse sends its move before the
// button change, so that the button acts at the new position.
void GameDriver::Point(TouchPhase phase, Vec2 pixel, MouseButton button)
{
    if (IsTouch()) {
        host.Send(TouchChange{PointingFinger, phase, pixel});
    } else {
        // The mouse jumps to where a press begins without that counting as a drag.
        const Vec2 moved = phase == TouchPhase::Began ? Vec2() : pixel - Input::MousePosition();
        host.Send(MouseMove{pixel, moved});
        if (phase != TouchPhase::Moved)
            host.Send(MouseButtonChange{button, phase == TouchPhase::Began});
    }
    Step();
}

void GameDriver::TapScreen(Vec2 pixel, double holdSeconds)
{
    Point(TouchPhase::Began, pixel);
    Wait(holdSeconds);
    Point(TouchPhase::Ended, pixel);
}

void GameDriver::TapWorld(Vec3 point)
{
    const Vec3 projected = MainCamera().WorldToScreenPoint(point);
    // A point behind the camera can still project to a pixel within the screen, so the depth is
    // tested too.
    if (projected.z <= 0 || !IsOnScreen(projected))
        throw PlayError("that point is not on screen");
    TapScreen(projected);
}

void GameDriver::Drag(Vec2 pixels)
{
    constexpr int Moves = 10;
    // The drag has to begin where the raycast hits nothing, or an element there could take the
    // press.
    const Vec2 start = FindSpot(
        {{0.6f, 0.5f}, {0.95f, 0.95f}}, [](const Object* hit) { return !hit; }, "the right half of the screen");
    Point(TouchPhase::Began, start, MouseButton::Right);
    // Spread over ten frames, so the game sees a movement and not a jump: 100 pixels become 10 a
    // frame.
    for (int move = 1; move <= Moves; ++move)
        Point(TouchPhase::Moved, start + pixels * static_cast<float>(move) / float{Moves});
    Point(TouchPhase::Ended, start + pixels, MouseButton::Right);
}

void GameDriver::Scroll(const Object& element, float notches)
{
    // A swipe as long as the wheel's notches would scroll, near enough.
    constexpr float PixelsPerNotch = 60;
    constexpr int Moves = 10;
    const auto center = CenterOnScreen(element);
    if (!center)
        throw PlayError(element.Path() + " is not on screen");
    if (!IsTouch()) {
        // The pointer goes to the element first, since the wheel acts on what lies under it.
        host.Send(MouseMove{*center, *center - Input::MousePosition()});
        host.Send(WheelTurn{notches});
        Step();
        return;
    }
    // Two notches make a swipe of 120 pixels toward the bottom of the screen, 12 in each of the
    // ten moves.
    const Vec2 swipe(0, -notches * PixelsPerNotch);
    Point(TouchPhase::Began, *center);
    for (int move = 1; move <= Moves; ++move)
        Point(TouchPhase::Moved, *center + swipe * static_cast<float>(move) / float{Moves});
    Point(TouchPhase::Ended, *center + swipe);
}

void GameDriver::Steer(Vec3 direction)
{
    const Vec2 stick = StickFor(Flat(direction));
    if (IsTouch())
        SteerByJoystick(stick);
    else
        SteerByKeys(stick);
}

void GameDriver::SteerByKeys(Vec2 stick)
{
    // The nearest of the eight directions: an axis counts from sin 22.5 degrees on.
    const glm::ivec2 wanted(glm::sign(stick) * glm::step(0.3827f, glm::abs(stick)));
    constexpr Key Keys[2][2] = {{Key::A, Key::D}, {Key::S, Key::W}};
    for (int axis = 0; axis < 2; ++axis) {
        // Only a changed axis sends events. Both of its keys are then set together, so turning
        // from A to D releases one and presses the other before the same frame.
        if (wanted[axis] == heldKeys[axis])
            continue;
        host.Send(KeyChange{Keys[axis][0], wanted[axis] < 0});
        host.Send(KeyChange{Keys[axis][1], wanted[axis] > 0});
    }
    heldKeys = wanted;
}

void GameDriver::SteerByJoystick(Vec2 stick)
{
    if (stick == Vec2()) {
        // Exchanging the origin for nothing makes a repeated release harmless: the finger is
        // lifted once, and only if it was down.
        if (const auto origin = std::exchange(stickOrigin, std::nullopt))
            host.Send(TouchChange{SteeringFinger, TouchPhase::Ended, *origin});
        return;
    }
    if (!stickOrigin) {
        const auto isStick = [](const Object* hit) { return hit && hit->GetInParents<FloatingJoystick>(); };
        stickOrigin = FindSpot({{0.12f, 0.22f}, {0.4f, 0.6f}}, isStick, "the joystick");
        host.Send(TouchChange{SteeringFinger, TouchPhase::Began, *stickOrigin});
    }
    // Measured from where the finger landed, not from its last position. A full push is a fifth of
    // the screen's height, 144 pixels at 720.
    host.Send(TouchChange{SteeringFinger, TouchPhase::Moved, *stickOrigin + stick * Screen::Size().y * 0.2f});
}

void GameDriver::Walk(Vec3 target, float reach, const std::function<bool()>& stop)
{
    // Two seconds of game time, 120 frames at 1/60.
    const int patienceFrames = RoundToInt(2 / frameSeconds);
    // The middle of a solid thing cannot be reached; being stopped this near it is arriving.
    constexpr float TouchingDistance = 1.2f;

    const Object& player = Player();
    const Vec3 start = Flat(player.Position());
    const Vec3 along = Normalized(Flat(target) - start);
    const float length = FlatDistance(start, target);
    float distance = length;
    float nearest = length;
    float stride = 0;
    int framesWithoutGain = 0;
    // The stride is the ground covered in the last frame. With long frames a small `reach` could
    // be stepped over again and again, so arrival widens to three quarters of a stride: 0.6 metres
    // a frame accepts 0.45.
    while (distance > std::max(reach, stride * 0.75f) && framesWithoutGain < patienceFrames && !(stop && stop())) {
        // Aiming a little ahead on the line, not at its end, keeps eight-way keys on the line too.
        const Vec3 here = Flat(player.Position());
        // Progress is measured along the line, and the aim is at least 0.6 metres or three strides
        // beyond it, but never past the end. A player who has strayed sideways is thus steered
        // back to the line.
        const float ahead = glm::dot(here - start, along) + std::max(0.6f, stride * 3);
        Steer(start + along * std::min(ahead, length) - here);
        Step();
        // The cap keeps a sudden large shift from widening the arrival distance beyond 0.75 metres
        // or the look-ahead beyond 3.
        stride = std::min(FlatDistance(player.Position(), here), 1.0f);
        distance = FlatDistance(player.Position(), target);
        ++framesWithoutGain;
        // Only a gain of more than 5 centimetres on the best distance restarts the patience, so
        // jittering against a wall still runs out.
        if (distance < nearest - 0.05f) {
            nearest = distance;
            framesWithoutGain = 0;
        }
    }
    // Letting go only queues events; the step delivers them, before a possible throw.
    Steer({});
    Step();
    if (framesWithoutGain >= patienceFrames && distance > TouchingDistance) {
        const Vec3 at = player.Position();
        throw PlayError(fmt::format("stuck at {:.2f} {:.2f} {:.2f}", at.x, at.y, at.z));
    }
}

void GameDriver::Teleport(Vec3 position)
{
    Player().Get<ThirdPersonController>()->DetachFromTreadmill(0);
    Player().SetPosition(position);
    Step();
}

Object& GameDriver::Named(std::string_view name)
{
    if (Object* object = Scene::FindByName(name))
        return *object;
    throw PlayError(fmt::format("no active object is named {}", name));
}

Object& GameDriver::Player()
{
    if (Object* player = Scene::FindByTag("Player"))
        return *player;
    throw PlayError("there is no player");
}

Bitmap GameDriver::Screenshot()
{
    // When every frame is drawn, the last Step has already made the picture. Otherwise it is drawn
    // now, without an update, and that drawing counts in the next report.
    if (!drawEveryFrame)
        Draw();
    return Rendering::Screenshot();
}
