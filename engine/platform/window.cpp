/*
 * Opens an SDL window with an OpenGL ES context, measures it and shows what was drawn. The
 * constructor depends on its order: hints before the video subsystem starts, GL attributes before
 * the window is created, then the context. A missing display or context ends in Fail, which shares
 * Close with the destructor.
 */
#include "engine/platform/window.hpp"

#include "engine/platform/driver_allocations.hpp"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

namespace {

/// Without a display SDL falls back on drivers that show nothing. That is only right when it was asked for.
bool FellBackToNoDisplay()
{
    // Only to be asked once video has started, as the driver name is null before. SDL_GetHint also
    // sees the environment, so a driver named there counts as asked for.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

} // namespace

Window::Window(const std::string& title, glm::ivec2 size, Kind kind)
{
    const DriverAllocations unchecked;
    const bool onScreen = kind == Kind::OnScreen;
    if (!onScreen) {
        // The override priority outranks a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (SDL_GetPlatform() == std::string_view("Linux") && !SDL_getenv("XDG_RUNTIME_DIR")) {
        // Wayland cannot work without that folder, and would say so in a line of its own.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }
    // Without a working driver GLX raises an X error, which ends the process with a page of its own; EGL says so.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // SdlHost reads both mouse and touch events, so without these two hints one tap could arrive
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("there is no display");
    if (FellBackToNoDisplay()) {
        // Fail quotes SDL's last error, and SDL sets none for a start that succeeded.
        SDL_SetError("neither X11 nor Wayland answers");
        Fail("there is no display");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const Uint32 flags =
        SDL_WINDOW_OPENGL | (onScreen ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    // A missing window leaves the context null too, so one check covers both.
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context)
        Fail("OpenGL ES 3.0 is not available");
    if (onScreen) {
        SDL_SetWindowMinimumSize(window, 480, 270);
        SDL_GL_SetSwapInterval(1);
        SDL_StopTextInput();
    }
}

Window::~Window()
{
    Close();
}

void Window::Fail(std::string_view what)
{
    // Taken before Close, whose SDL calls could replace the error. Close is called here because a
    // constructor that throws never reaches the destructor.
    const std::string message = fmt::format("{} ({})", what, SDL_GetError());
    Close();
    throw std::runtime_error(message);
}

void Window::Close()
{
    // The context goes before its window, and the subsystem last.
    if (context)
        SDL_GL_DeleteContext(context);
    if (window)
        SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::SizeInPixels() const
{
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return glm::max(size, 1);
}

glm::ivec2 Window::SizeInPoints() const
{
    glm::ivec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    // Never below 1, because SdlHost divides mouse positions by it.
    return glm::max(size, 1);
}

bool Window::IsMinimized() const
{
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0;
}

int Window::RefreshRate() const
{
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    // SDL reports 0 for an unknown rate, and the mode starts out zeroed in case the query fails.
    return mode.refresh_rate > 0 ? mode.refresh_rate : 60;
}

void Window::Present()
{
    SDL_GL_SwapWindow(window);
}
