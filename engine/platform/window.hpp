#pragma once

#include "engine/core/math.hpp"

#include <string>

struct SDL_Window;

/// A surface with a current OpenGL ES 3.0 context. It must outlive every engine that draws on it.
class Window {
public:
    /// Off screen needs no display.
    enum class Kind { OnScreen, OffScreen };

    /// Throws a one-line std::runtime_error when there is no display or no GL.
    Window(const std::string& title, glm::ivec2 size, Kind kind);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    glm::ivec2 SizeInPixels() const;
    /// In the units of the system's mouse events, which on a dense display are larger than pixels.
    glm::ivec2 SizeInPoints() const;
    bool IsMinimized() const;
    /// Of the display it is on; 60 when that is unknown.
    int RefreshRate() const;

    void Present();

private:
    [[noreturn]] void Fail(std::string_view what);
    void Close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
};
