#pragma once

// Private to the engine: include it from .cpp files only.

#include "engine/render/rendering.hpp"

#include <GLES3/gl3.h>

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>

/// Owners of GL objects. Make them while drawing and keep them in PerRun state, which ends before the context does.
namespace Gl {

class Resource {
public:
    Resource() = default;
    Resource(const Resource&) = delete;
    Resource& operator=(const Resource&) = delete;
};

class Program : Resource {
public:
    /// The sources come without their #version line. Throws with the compiler's message.
    Program(std::string_view vertexSource, std::string_view fragmentSource);
    ~Program();

    void Use() const { glUseProgram(id); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id, name); }

private:
    GLuint id;
};

/// The n-th attribute is the shader's `layout(location = n)`. Integer types arrive normalised.
struct Attribute {
    GLint components;
    GLenum type;
    std::size_t offset;
};

/// Vertices and 32-bit indices that are filled anew for every frame.
class Stream : Resource {
public:
    Stream(std::size_t vertexSize, std::initializer_list<Attribute> attributes);
    ~Stream();

    /// Pass std::as_bytes(std::span(vertices)).
    void Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);
    /// Draws a run of the indices, and counts it in the frame's statistics.
    void Draw(std::size_t firstIndex, std::size_t indexCount, GLenum mode = GL_TRIANGLES) const;

private:
    GLuint array = 0;
    GLuint buffers[2] = {};
};

/// Filtered linearly and clamped at its edges.
class Texture : Resource {
public:
    /// `format` is GL_RGBA or GL_RED, a byte to a channel. Null pixels leave it unfilled.
    Texture(int width, int height, GLenum format, const void* pixels);
    ~Texture();

    void Bind() const { glBindTexture(GL_TEXTURE_2D, id); }
    void Update(int x, int y, int width, int height, const void* pixels);

private:
    GLuint id = 0;
    GLenum format;
};

} // namespace Gl
