/*
 * Turns SDL's event queue into the engine's notices and input, and answers the engine's questions
 * about device, clock and storage. Poll offers an event to NoticeOf first and, if that has nothing
 * for it, to InputOf, which hands touches on to TouchOf. Positions leave here in pixels with y
 * growing upwards, scaled by the screenSize that Poll refreshes after its loop, so ScreenSize
 * holds still between polls.
 */
#include "engine/platform/sdl_host.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/sdl_keys.hpp"
#include "engine/platform/system.hpp"

#include <SDL.h>

#include <random>

namespace {

constexpr glm::ivec2 InitialSize{1280, 720};

std::filesystem::path SaveFolder(const std::string& name)
{
    std::filesystem::path folder = System::PreferenceFolder(name);
    if (!folder.empty())
        return folder;
    Log::Warning("There is no preference folder ({}); saving in the working folder", SDL_GetError());
    return ".";
}

/// SDL turns SIGINT and SIGTERM into SDL_QUIT as well.
std::optional<AppNotice> NoticeOf(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: return AppNotice::QuitRequested;
    case SDL_APP_WILLENTERBACKGROUND: return AppNotice::Paused;
    case SDL_APP_DIDENTERFOREGROUND: return AppNotice::Resumed;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            return AppNotice::FocusLost;
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            return AppNotice::FocusGained;
        return std::nullopt;
    default: return std::nullopt;
    }
}

std::optional<MouseButton> ButtonOf(int sdlButton)
{
    switch (sdlButton) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    default: return std::nullopt;
    }
}

} // namespace

// Members are built in the header's order: the window comes before screenSize, which is read from
// it, and if it throws, nothing else has been made.
SdlHost::SdlHost(const std::string& title, const std::string& folderName)
    : window(title, InitialSize, Window::Kind::OnScreen), facts(System::DetectFacts()), storage(SaveFolder(folderName)),
      screenSize(window.SizeInPixels())
{}

std::uint64_t SdlHost::RandomSeed()
{
    std::random_device entropy;
    // The first draw is widened before the shift, as a 32-bit value cannot be shifted by 32.
    return std::uint64_t{entropy()} << 32 | entropy();
}

UtcTime SdlHost::UtcNow() const
{
    return System::UtcNow();
}

std::chrono::seconds SdlHost::UtcOffset() const
{
    return System::UtcOffset();
}

void SdlHost::Poll(HostEvents& events)
{
    // New entries go behind what `events` already holds. After a break the rest of the queue waits
    // for the next poll.
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (const auto notice = NoticeOf(event)) {
            events.notices.push_back(*notice);
            if (notice == AppNotice::Paused || notice == AppNotice::Resumed)
                inBackground = notice == AppNotice::Paused;
            // A phone blocks the next poll until the game is back, and the save has to be written before that.
            if (notice == AppNotice::Paused)
                break;
        } else if (const auto input = InputOf(event)) {
            events.input.push_back(*input);
        }
    }
    screenSize = window.SizeInPixels();
}

std::optional<InputEvent> SdlHost::InputOf(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const auto key = KeyOfScancode(event.key.keysym.scancode))
            return KeyChange{*key, event.type == SDL_KEYDOWN};
        return std::nullopt;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (const auto button = ButtonOf(event.button.button))
            return MouseButtonChange{*button, event.type == SDL_MOUSEBUTTONDOWN};
        return std::nullopt;
    case SDL_MOUSEMOTION: {
        const Vec2 points = window.SizeInPoints();
        // SDL counts y down from the top, so it is flipped in points and then scaled: with
        // 1280x720 points on 2560x1440 pixels, (320, 180) becomes (320, 540) and then (640, 1080).
        // The movement is flipped too, but stays in points.
        const Vec2 position(event.motion.x, points.y - static_cast<float>(event.motion.y));
        return MouseMove{position * Vec2(screenSize) / points, Vec2(event.motion.xrel, -event.motion.yrel)};
    }
    case SDL_MOUSEWHEEL: return WheelTurn{event.wheel.preciseY};
    case SDL_FINGERDOWN: return TouchOf(event, TouchPhase::Began);
    case SDL_FINGERMOTION: return TouchOf(event, TouchPhase::Moved);
    case SDL_FINGERUP: return TouchOf(event, TouchPhase::Ended);
    default: return std::nullopt;
    }
}

TouchChange SdlHost::TouchOf(const SDL_Event& event, TouchPhase phase)
{
    const std::optional<std::int64_t> finger = event.tfinger.fingerId;
    // A lifted finger leaves a gap that the next new one fills, so the others keep their numbers:
    // with 0 and 1 down, lifting 0 and touching again gives 0 once more. A slot is added only when
    // there is no gap.
    auto place = std::ranges::find(fingers, finger);
    if (place == fingers.end())
        place = std::ranges::find_if(fingers, [](const std::optional<std::int64_t>& slot) { return !slot; });
    if (place == fingers.end())
        place = fingers.emplace(place);
    *place = phase == TouchPhase::Ended ? std::nullopt : finger;
    // The slot may be empty by now, but its position still tells which finger ended.
    return {static_cast<int>(place - fingers.begin()), phase,
            Vec2(event.tfinger.x, 1 - event.tfinger.y) * Vec2(screenSize)};
}

void SdlHost::OpenUrl(std::string_view url)
{
    // SDL needs a terminating zero, which a string_view does not promise, hence the copy.
    if (SDL_OpenURL(std::string(url).c_str()) != 0)
        Log::Warning("{} could not be opened: {}", url, SDL_GetError());
}
