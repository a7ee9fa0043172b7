/*
 * Wraps GL programs, vertex streams and textures so that a constructor makes the GL objects and
 * the destructor deletes them. A Stream records its vertex layout once in a vertex array; after
 * that Upload replaces its whole contents and Draw picks runs of indices out of them, adding to
 * the run's FrameStats. The calls change GL's current bindings and do not put them back.
 */
#include "engine/render/gl.hpp"

#include "engine/core/per_run.hpp"
#include "engine/platform/driver_allocations.hpp"

#include <array>
#include <stdexcept>
#include <string>

namespace {

using Message = std::array<char, 1024>;

void AttachShader(GLuint program, GLenum stage, std::string_view source)
{
    const std::string text = "#version 300 es\n" + std::string(source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);

    GLint compiled = 0;
    Message message{};
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    // The program still holds the attached shader, so this only marks it to go when the program
    // does.
    glDeleteShader(shader);
    if (!compiled)
        throw std::runtime_error(std::string("Cannot compile a shader: ") + message.data());
}

// With a buffer bound, GL reads its pointer arguments as byte offsets into that buffer.
const void* BufferOffset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes);
}

} // namespace

namespace Gl {

Program::Program(std::string_view vertexSource, std::string_view fragmentSource) : id(glCreateProgram())
{
    const DriverAllocations unchecked;
    AttachShader(id, GL_VERTEX_SHADER, vertexSource);
    AttachShader(id, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(id);

    GLint linked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) {
        Message message{};
        glGetProgramInfoLog(id, message.size(), nullptr, message.data());
        throw std::runtime_error(std::string("Cannot link a shader program: ") + message.data());
    }
}

Program::~Program()
{
    glDeleteProgram(id);
}

Stream::Stream(std::size_t vertexSize, std::initializer_list<Attribute> attributes)
{
    glGenVertexArrays(1, &array);
    glGenBuffers(2, buffers);
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    // The vertex array remembers this binding, so binding the array brings the indices back. It
    // does not remember GL_ARRAY_BUFFER, which is why Upload binds that again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        // Non-float types are normalised: an unsigned byte of 255 reaches the shader as 1.0.
        glVertexAttribPointer(location++, attribute.components, attribute.type, attribute.type != GL_FLOAT,
                              static_cast<GLsizei>(vertexSize), BufferOffset(attribute.offset));
    }
}

Stream::~Stream()
{
    glDeleteBuffers(2, buffers);
    glDeleteVertexArrays(1, &array);
}

void Stream::Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices)
{
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(indices)), indices.data(), GL_STREAM_DRAW);
}

void Stream::Draw(std::size_t firstIndex, std::size_t indexCount, GLenum mode) const
{
    if (indexCount == 0)
        return;
    glBindVertexArray(array);
    {
        // The driver builds and keeps its code for each new kind of draw here.
        const DriverAllocations unchecked;
        // The offset is in bytes: a run from index 6 starts at byte 24.
        glDrawElements(mode, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                       BufferOffset(firstIndex * sizeof(std::uint32_t)));
    }

    auto& stats = PerRun<Rendering::FrameStats>();
    ++stats.drawCalls;
    if (mode == GL_TRIANGLES)
        stats.triangles += static_cast<int>(indexCount / 3);
}

Texture::Texture(int width, int height, GLenum format, const void* pixels) : format(format)
{
    glGenTextures(1, &id);
    Bind();
    // Rows are packed tight. With GL's default of 4, a GL_RED row 5 pixels wide would be read as 8
    // bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, format == GL_RED ? GL_R8 : GL_RGBA8, width, height, 0, format, GL_UNSIGNED_BYTE,
                 pixels);
    // GL's default minifying filter wants mipmaps, and with level 0 alone the texture would count
    // as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::~Texture()
{
    glDeleteTextures(1, &id);
}

void Texture::Update(int x, int y, int width, int height, const void* pixels)
{
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, format, GL_UNSIGNED_BYTE, pixels);
}

} // namespace Gl
