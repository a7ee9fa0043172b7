/*
 * Draws the frame with GL. DrawWorld has the ScenePainter turn the scene into a Picture, sets the
 * GL state from scratch and hands the Picture to the PictureDrawer, which sends one vertex buffer
 * and draws it layer by layer. The drawer counts on that state, above all on depth test and depth
 * writes being on. EndFrame closes the SmoothTarget that DrawWorld began, so the two go in pairs.
 */
#include "engine/render/rendering.hpp"

#include "engine/platform/device.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/gl.hpp"
#include "engine/render/scene_painter.hpp"
#include "engine/render/smooth_target.hpp"

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace {

// The attribute locations follow the order of the stream's fields in PictureDrawer. Positions are
// already in world space, so no model matrix is needed.
constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
uniform mat4 viewProjection;
uniform vec4 hazePlane;
out vec4 surface;
out float haze;

void main()
{
    gl_Position = viewProjection * vec4(position, 1.0);
    surface = color;
    haze = dot(hazePlane, vec4(position, 1.0));
}
)";

// The haze is clamped for each pixel; clamped at the corners it would come out wrong across large
// triangles.
constexpr std::string_view FragmentShader = R"(
precision highp float;
in vec4 surface;
in float haze;
uniform vec3 hazeColor;
out vec4 pixel;

void main()
{
    pixel = vec4(mix(surface.rgb, hazeColor, clamp(haze, 0.0, 1.0)), surface.a);
}
)";

/// Sends a Picture to GL.
class PictureDrawer {
public:
    void Draw(const Picture& picture, const Camera& camera)
    {
        Upload(picture);
        program.Use();
        glUniform3fv(hazeColor, 1, glm::value_ptr(picture.hazeColor));

        const Mat4 world = camera.ViewProjectionMatrix();
        // A plane whose dot product with a point gives its haze. With a start of 20 and an end of
        // 100, a depth of 60 gives 0.5. The painter keeps the end at least 1 beyond the start, so
        // this never divides by zero.
        const Vec4 haze = (glm::row(camera.ViewMatrix(), 2) - Vec4(0, 0, 0, picture.hazeStart)) /
                          (picture.hazeEnd - picture.hazeStart);
        // The backdrop is pressed against the far plane, where it fills only what nothing else has covered.
        const Mat4 backdrop = glm::row(world, 2, glm::row(world, 3) * 0.999995f);

        glDisable(GL_BLEND);
        DrawLayer(Picture::Solid, world, haze);
        // From here on layers are blended, and must be hidden by solid things without hiding one
        // another.
        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
        DrawLayer(Picture::Backdrop, backdrop, {});
        DrawLayer(Picture::SeeThrough, world, haze);
        // Gizmos lie on top, or those at ground level would be lost in the ground.
        glDisable(GL_DEPTH_TEST);
        DrawLayer(Picture::Lines, world, {});
        glEnable(GL_DEPTH_TEST);
    }

private:
    // Joins the layers into one index list and notes where each begins. Layers of 6 and 3 indices
    // give starts of 0, 6 and 9.
    void Upload(const Picture& picture)
    {
        indices.clear();
        for (int layer = 0; layer < Picture::LayerCount; ++layer) {
            indices.insert(indices.end(), picture.indices[layer].begin(), picture.indices[layer].end());
            starts[layer + 1] = indices.size();
        }
        stream.Upload(std::as_bytes(std::span(picture.vertices)), indices);
    }

    void DrawLayer(Picture::Layer layer, const Mat4& matrix, Vec4 haze)
    {
        glUniformMatrix4fv(viewProjection, 1, GL_FALSE, glm::value_ptr(matrix));
        glUniform4fv(hazePlane, 1, glm::value_ptr(haze));
        stream.Draw(starts[layer], starts[layer + 1] - starts[layer],
                    layer == Picture::Lines ? GL_LINES : GL_TRIANGLES);
    }

    // Must stay above the uniforms, which are looked up in it as the members are initialised in
    // this order.
    Gl::Program program{VertexShader, FragmentShader};
    GLint viewProjection = program.Uniform("viewProjection");
    GLint hazePlane = program.Uniform("hazePlane");
    GLint hazeColor = program.Uniform("hazeColor");
    Gl::Stream stream{
        sizeof(Picture::Vertex),
        {{3, GL_FLOAT, offsetof(Picture::Vertex, position)}, {4, GL_UNSIGNED_BYTE, offsetof(Picture::Vertex, color)}}};
    std::vector<std::uint32_t> indices;
    std::array<std::size_t, Picture::LayerCount + 1> starts{};
};

} // namespace

void Rendering::DrawWorld()
{
    // Reset here and not in EndFrame, so that Stats can still be read after the frame.
    PerRun<FrameStats>() = {};
    const Camera* camera = Camera::Main();
    const Picture* picture = camera ? &PerRun<ScenePainter>().Paint(*camera) : nullptr;

    PerRun<SmoothTarget>().Begin({Screen::Width(), Screen::Height()});
    glViewport(0, 0, Screen::Width(), Screen::Height());
    // A scissor left on by earlier drawing would also confine the clear below.
    glDisable(GL_SCISSOR_TEST);
    // The painter has already dropped the faces of meshes that look away, and trails must show
    // from both sides.
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // The last frame left depth writes off, and with them off glClear would not clear the depth
    // buffer.
    glDepthMask(GL_TRUE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The haze colour, so that fully hazed things melt into the background. Without a camera the
    // screen is black.
    const Vec3 background = picture ? picture->hazeColor : Vec3();
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    if (picture)
        PerRun<PictureDrawer>().Draw(*picture, *camera);
    // Set again for the case without a picture, so that what follows finds the same state either
    // way.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
}

void Rendering::EndFrame()
{
    PerRun<SmoothTarget>().End();
}

Rendering::FrameStats Rendering::Stats()
{
    return PerRun<FrameStats>();
}

void Rendering::Finish()
{
    glFinish();
}

Bitmap Rendering::Screenshot()
{
    Bitmap bitmap(Screen::Width(), Screen::Height());
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL's first row is the bottom one, so rows trade places about the middle. With a height of 5,
    // rows 0 and 4 and rows 1 and 3 swap, and row 2 stays.
    for (int y = 0; y < bitmap.height / 2; ++y)
        std::swap_ranges(bitmap.At(0, y), bitmap.At(0, y + 1), bitmap.At(0, bitmap.height - 1 - y));
    // Blending also changes the alpha in the frame, which would leave see-through spots in the
    // image.
    for (std::size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4)
        bitmap.pixels[alpha] = 255;
    return bitmap;
}
