/*
 * Draws a frame into multisampled renderbuffers and resolves them onto the screen with a blit.
 * Begin binds the target and reallocates it when the screen size changes; End must follow, since
 * it resolves, unbinds and looks for errors. A framebuffer of 0 means no smoothing throughout:
 * Begin then binds the screen itself and End returns at once.
 */
#include "engine/render/smooth_target.hpp"

#include <algorithm>
#include <utility>

namespace {

/// Every OpenGL ES 3.0 has at least this many.
constexpr GLsizei Samples = 4;

bool RunsInSoftware()
{
    constexpr std::string_view Names[] = {"llvmpipe", "softpipe", "SwiftShader", "Software", "Basic Render"};
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(Names, [&](std::string_view name) { return renderer.find(name) != renderer.npos; });
}

} // namespace

SmoothTarget::SmoothTarget()
{
    if (RunsInSoftware())
        return;
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(2, renderbuffers);
}

SmoothTarget::~SmoothTarget()
{
    GiveUp();
}

void SmoothTarget::Begin(glm::ivec2 screenSize)
{
    // The size starts at 0, 0, so the first real one allocates too.
    if (framebuffer && std::exchange(size, screenSize) != screenSize)
        Allocate();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

void SmoothTarget::End()
{
    if (!framebuffer)
        return;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Spares a phone's tiled processor the writing out of every sample.
    constexpr GLenum Attachments[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
    // Only the draw binding has moved to the screen, so the target is still the one read.
    glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, 2, Attachments);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Errors are asked for once after each allocation; one found here sends later frames straight
    // to the screen.
    if (!std::exchange(isProven, true) && glGetError() != GL_NO_ERROR)
        GiveUp();
}

void SmoothTarget::Allocate()
{
    const auto attach = [this](GLuint renderbuffer, GLenum attachment, GLenum format) {
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
    };
    // Samples can only be resolved into their own format.
    GLint screenAlphaBits = 0;
    // Asked before the bind below, since the answer is for the framebuffer bound at the moment.
    glGetIntegerv(GL_ALPHA_BITS, &screenAlphaBits);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    attach(renderbuffers[0], GL_COLOR_ATTACHMENT0, screenAlphaBits > 0 ? GL_RGBA8 : GL_RGB8);
    attach(renderbuffers[1], GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
    isProven = false;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        GiveUp();
}

void SmoothTarget::GiveUp()
{
    if (!framebuffer)
        return;
    glDeleteRenderbuffers(2, renderbuffers);
    glDeleteFramebuffers(1, &framebuffer);
    framebuffer = 0;
}
