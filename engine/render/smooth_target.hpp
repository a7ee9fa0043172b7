#pragma once

#include "engine/render/gl.hpp"

#include <glm/vec2.hpp>

/// A multisampled stand-in for the screen, which smooths the edges of triangles. Where GL runs in software that would
/// double the time of a frame, so there it does nothing, as it does where the driver refuses it.
class SmoothTarget : Gl::Resource {
public:
    SmoothTarget();
    ~SmoothTarget();

    /// What is drawn from here on goes to the target.
    void Begin(glm::ivec2 screenSize);
    /// Puts the picture on the screen.
    void End();

private:
    void Allocate();
    void GiveUp();

    /// 0 when there is no smoothing.
    GLuint framebuffer = 0;
    GLuint renderbuffers[2] = {};
    glm::ivec2 size{0};
    bool isProven = false;
};
