/*
 * Checks what the painter sends for drawing, mostly by counting triangles per layer, and that the
 * camera's two screen conversions agree. The fixture's camera stays at the origin looking along +Z
 * unless a test moves it, so positions in the tests can be read as right, up and ahead. Every
 * count paints the scene afresh, so a change to an object shows in the next count.
 */
#include "engine/core/instantiate.hpp"
#include "engine/platform/device.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/scene_painter.hpp"
#include "engine/render/scenery.hpp"
#include "engine/render/trail_renderer.hpp"
#include "tests/support/engine_test.hpp"

namespace {

class ScenePainterTest : public EngineTest {
protected:
    void SetUp() override
    {
        Start();
        camera = Object::Create("Camera").Add<Camera>();
    }

    std::size_t Triangles(Picture::Layer layer = Picture::Solid)
    {
        // Three indices make one triangle.
        return painter.Paint(*camera).indices[layer].size() / 3;
    }

    Ref<Camera> camera;
    ScenePainter painter;
};

TEST_F(ScenePainterTest, TheRayThroughAPointsPixelMeetsThePoint)
{
    camera->Owner().SetPosition({1, 5, -4});
    camera->Owner().SetRotation(Euler(20, 30, 0));
    // Two to the right, one up and ten ahead of the turned camera. Hence the pixel lies beyond the
    // screen's middle on both axes and its z, the depth, is 10.
    const Vec3 point = camera->Owner().ToWorld({2, 1, 10});
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Vec3 pixel = camera->WorldToScreenPoint(point);
        EXPECT_GT(pixel.x, Screen::Size().x / 2);
        EXPECT_GT(pixel.y, Screen::Size().y / 2);
        EXPECT_NEAR(pixel.z, 10, 1e-4f);
        const Ray ray = camera->ScreenPointToRay(pixel);
        // The distance is taken from the ray's own origin, since an orthographic ray does not
        // start at the camera's position.
        EXPECT_LT(Distance(ray.PointAt(Distance(ray.origin, point)), point), 1e-3f);
    }
}

TEST_F(ScenePainterTest, SendsOnlyTheFrontOfWhatIsInViewAndSwitchedOn)
{
    Object& cube = CreatePrimitive(Primitive::Cube, "Cube");
    // Behind the camera, off to the side, too far away, then two visible places. At (2, 2, 5)
    // three faces turn to the camera, giving 6 triangles; straight ahead one face gives 2.
    const std::pair<Vec3, std::size_t> cases[] = {
        {{0, 0, -5}, 0}, {{30, 0, 5}, 0}, {{0, 0, 300}, 0}, {{2, 2, 5}, 6}, {{0, 0, 5}, 2}};
    for (const auto& [position, triangles] : cases) {
        cube.SetPosition(position);
        EXPECT_EQ(Triangles(), triangles) << position.x << " " << position.z;
    }

    Object& copy = Instantiate(cube);
    Object::Create("Props").Add<Scenery>().Add(Model::Of(Primitive::Cube), {0, 0, 9});
    // The cube, its copy and the scenery each show one face: 3 * 2 = 6. Switching the cube off
    // leaves 4, and the half-transparent copy takes its 2 to the other layer.
    EXPECT_EQ(Triangles(), 6u);
    cube.SetActive(false);
    copy.Get<MeshRenderer>()->material.color.a = 0.5f;
    EXPECT_EQ(Triangles(), 2u);
    EXPECT_EQ(Triangles(Picture::SeeThrough), 2u);
    copy.Destroy();
    Step();
    EXPECT_EQ(Triangles(Picture::SeeThrough), 0u);
}

TEST_F(ScenePainterTest, FarModelsHaveFewerTriangles)
{
    Object& ball = CreatePrimitive(Primitive::Sphere, "Ball");
    ball.SetPosition({0, 0, 4});
    const std::size_t near = Triangles();
    ball.SetPosition({0, 0, 60});
    EXPECT_GT(Triangles(), 0u);
    EXPECT_LT(Triangles() * 4, near);
}

TEST_F(ScenePainterTest, ABlueSunTintsAllButWhatGlows)
{
    Object::Create("Sun").Add<Light>().color = {0.35f, 0.45f, 0.7f};
    Object& cube = CreatePrimitive(Primitive::Cube, "Cube");
    cube.SetPosition({0, 0, 5});
    const glm::u8vec4 lit = painter.Paint(*camera).vertices.front().color;
    // The sun's blue is twice its red, so a factor of 1.5 leaves room for other light in the
    // scene.
    EXPECT_GT(lit.b, lit.r * 1.5);
    cube.Get<MeshRenderer>()->material.glows = true;
    EXPECT_EQ(painter.Paint(*camera).vertices.front().color, glm::u8vec4(255));
}

TEST_F(ScenePainterTest, ATrailKeepsTheLastMomentsAndDoesNotSpanATeleport)
{
    Object& runner = Object::Create("Runner");
    const TrailRenderer& trail = runner.Add<TrailRenderer>();
    for (int frame = 0; frame <= 120; ++frame) {
        runner.SetPosition({static_cast<float>(frame) / 10, 0, 20});
        Step();
    }
    // The runner moves 0.1 a frame and stops at x = 12, so a tail near 9 means that about 30
    // frames are kept.
    EXPECT_NEAR(trail.Points().front().position.x, 9, 0.5f);
    EXPECT_EQ(trail.Points().back().position, runner.Position());
    EXPECT_GT(Triangles(Picture::SeeThrough), 10u);

    // A jump of over 40 units in one frame must leave no strip between the two places.
    runner.SetPosition({0, 0, 60});
    Step();
    EXPECT_EQ(Triangles(Picture::SeeThrough), 0u);
}

} // namespace
