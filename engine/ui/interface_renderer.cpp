/*
 * Paints the interface and hands it to GL, all within one call of Draw. Prepare has the painter
 * build the draw list, starts over with a coarser atlas when the sprites do not fit, then sends
 * new bitmaps to the texture and the triangles to the stream. Draw walks the runs in list order
 * and sets the depth test and program for each. The painter keeps a reference to the atlas member,
 * so a replacement is assigned into that same object.
 */
#include "engine/ui/interface_renderer.hpp"

#include "engine/core/time.hpp"

namespace {

constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec4 inPosition;
layout(location = 1) in vec4 inCoordinates;
layout(location = 2) in vec4 inColor;
out vec4 coordinates;
out vec4 color;
void main()
{
    gl_Position = inPosition;
    coordinates = inCoordinates;
    color = inColor;
})";

// Sprites and distance-field glyphs share this without a branch, and so share their draw calls.
constexpr std::string_view PlainShader = R"(
precision highp float;
uniform highp sampler2D atlas;
in vec4 coordinates;
in vec4 color;
out vec4 result;
void main()
{
    result = clamp(texture(atlas, coordinates.xy) * coordinates.z + coordinates.w, 0.0, 1.0) * color;
})";

// The extra coordinates count from 2, and what lies below is held at 0. `fract` wraps the hue
// round: 0 and 1 both give pure red, (1, 0, 0).
constexpr std::string_view RainbowShader = R"(
precision highp float;
uniform sampler2D atlas;
uniform float phase;
in vec4 coordinates;
in vec4 color;
out vec4 result;
void main()
{
    vec2 across = max(coordinates.zw - 2.0, 0.0);
    float hue = across.x + 0.15 * across.y - phase;
    vec3 pure = clamp(abs(fract(hue + vec3(0.0, 2.0, 1.0) / 3.0) * 6.0 - 3.0) - 1.0, 0.0, 1.0);
    result = texture(atlas, coordinates.xy) * color * vec4(0.25 + 0.75 * pure, 1.0);
})";

constexpr double RainbowCycleSeconds = 4;

using Vertex = DrawList::Vertex;
// The second attribute reads four floats starting at `uv`, so `shaping` must follow it without a
// gap.
static_assert(offsetof(Vertex, shaping) == offsetof(Vertex, uv) + sizeof(Vec2), "they are one attribute");

} // namespace

InterfaceRenderer::InterfaceRenderer()
    : texture(Atlas::width, Atlas::height, GL_RGBA, nullptr),
      stream(sizeof(Vertex), {{4, GL_FLOAT, offsetof(Vertex, position)},
                              {4, GL_FLOAT, offsetof(Vertex, uv)},
                              {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}}),
      plain(VertexShader, PlainShader)
{}

void InterfaceRenderer::Prepare()
{
    painter.PaintFrame();
    // A new atlas drops what is no longer shown. Where this one frame is too much for it, blur is better than sprites
    // that are missing, and painted anew in every frame.
    for (const float sharpness : {1.0f, 0.5f, 0.25f}) {
        // Tested before each new try, so a frame that fits is painted once and the worst case four
        // times. What the last try gives is drawn as it is.
        if (!atlas.HasOverflowed())
            break;
        atlas = Atlas(sharpness);
        // The list still has coordinates into the atlas that was just replaced, so it must be
        // painted again.
        painter.PaintFrame();
    }
    for (const auto& [position, bitmap] : atlas.Uploads())
        texture.Update(position.x, position.y, bitmap.width, bitmap.height, bitmap.pixels.data());
    // Cleared so that a bitmap is not sent again in the next frame.
    atlas.Uploads().clear();
    stream.Upload(std::as_bytes(std::span(painter.List().vertices)), painter.List().indices);
}

void InterfaceRenderer::Draw()
{
    Prepare();
    // The colours are premultiplied, so the source is not multiplied by its alpha again.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    texture.Bind();
    for (const DrawList::Run& run : painter.List().runs) {
        (run.isDepthTested ? glEnable : glDisable)(GL_DEPTH_TEST);
        Use(run.material);
        stream.Draw(run.firstIndex, run.indexCount);
    }
}

void InterfaceRenderer::Use(ImageMaterial material)
{
    if (material == ImageMaterial::Plain)
        return plain.Use();
    // Built when the first rainbow run turns up, then kept.
    if (!rainbow)
        rainbow.emplace(VertexShader, RainbowShader);
    rainbow->Use();
    // The remainder is taken in double, before the cast, so the phase stays smooth after hours of
    // running. At 10 seconds it is 0.5.
    glUniform1f(rainbow->Uniform("phase"), static_cast<float>(std::fmod(Time::RealNow() / RainbowCycleSeconds, 1)));
}
