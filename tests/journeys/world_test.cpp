/*
 * Builds the world from the real layout and probes it through physics queries, collider bounds,
 * the sky and screenshots. SetUp hands the application a scene builder and then starts it, so each
 * test finds the world and a camera in place. One bare object stands in for all four screens,
 * since nothing here looks at the UI.
 */
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/platform/window.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/rendering.hpp"
#include "engine/render/sky.hpp"
#include "scene/stage.hpp"
#include "scene/world/landscape.hpp"
#include "scene/world/world.hpp"
#include "tests/support/engine_test.hpp"

namespace {

class WorldTest : public EngineTest {
protected:
    void SetUp() override
    {
        application.buildScene = [this] {
            Object& screen = Object::Create("Screen");
            BuildWorld({WorldLayout::Get(), screen, screen, screen, screen});
            camera = Object::Create("Camera").Add<Camera>();
        };
        Start();
    }

    static void OpenDemonZone()
    {
        // The open zone is found by a plain lookup, but the closed one is inactive and needs
        // Inactive::Include.
        Scene::FindByName("AngelZone")->SetActive(false);
        Scene::FindByName("DemonZone", Inactive::Include)->SetActive(true);
    }

    Ref<Camera> camera;
};

bool IsOnTheMap(Vec3 point)
{
    // Height is ignored: z plays the part of the rectangle's second axis. The margin of 0.01
    // admits hits on the very border, where rounding may put them just outside.
    const WorldLayout& layout = WorldLayout::Get();
    return std::ranges::any_of(std::array{layout.home, layout.heistLane, layout.mubbleLane}, [&](Rect area) {
        return Rect{area.min - 0.01f, area.max + 0.01f}.Contains({point.x, point.z});
    });
}

TEST_F(WorldTest, TheGroundIsLevelAndWalledInFarAboveAnyJump)
{
    for (const Vec3& start : {Vec3(0, 0, -7), Vec3(-30, 0, -3), Vec3(44, 0, -30), Vec3(24, 0, 200), Vec3(0, 0, 538)}) {
        const auto ground = Physics::Raycast({start + WorldUp, -WorldUp}, 2);
        ASSERT_TRUE(ground);
        EXPECT_NEAR(ground->point.y, 0, 1e-4f);
        // Level rays in 120 directions at each height: a gap in the walls shows up as no hit, or
        // as a hit outside the three areas.
        for (const float height : {0.5f, 40.0f}) {
            for (int yaw = 0; yaw < 360; yaw += 3) {
                const auto hit = Physics::Raycast(
                    {start + WorldUp * height, Euler(0, static_cast<float>(yaw), 0) * WorldForward}, 700);
                ASSERT_TRUE(hit && IsOnTheMap(hit->point)) << "from z = " << start.z << " at " << yaw;
            }
        }
    }
}

TEST_F(WorldTest, NoSolidPropStandsOnAPlotOrWhereOthersRunInStraightLines)
{
    const WorldLayout& layout = WorldLayout::Get();
    std::vector<Bounds> reserved{
        {{-10.5f, 0, 0}, {10.5f, 2, layout.heistLane.max.y}},
        {{layout.mubbleLane.min.x, 0, 0}, {layout.mubbleLane.max.x, 2, layout.mubbleLane.max.y}},
        {{-5, 0, -27}, {5, 2, 0}},
        {{layout.home.min.x, 0, -37}, {layout.home.max.x, 2, -25}}};
    for (const auto& [name, place] : layout.places) {
        // Turning the size by the yaw may make parts negative, hence the abs. At a yaw of 90 a
        // plot of 4 by 6 becomes 6 by 4.
        const Vec3 size = glm::abs(Euler(0, place.yaw, 0) * Vec3(place.size.x, 2, place.size.y));
        reserved.push_back(Bounds::Around(place.position, size));
    }

    const auto props = Scene::FindAll<CylinderCollider>(Inactive::Include);
    // An empty list would let the loop below pass without checking a thing.
    ASSERT_FALSE(props.empty());
    for (const CylinderCollider* prop : props) {
        for (const Bounds& area : reserved)
            EXPECT_FALSE(area.Intersects(prop->WorldBounds())) << prop->Owner().Path();
    }
}

TEST_F(WorldTest, TheSkyIsThatOfWhicheverZoneIsOpenWhereTheCameraIs)
{
    const auto& zones = Landscape::Get().zones;
    const auto zenithAt = [&](float z) {
        camera->Owner().SetPosition({0, 5, z});
        Step();
        return Sky::First()->zenith.ToHex();
    };
    EXPECT_EQ(zenithAt(500), zones.at("Angel").zenith.ToHex());
    OpenDemonZone();
    EXPECT_EQ(zenithAt(500), zones.at("Demon").zenith.ToHex());
    EXPECT_EQ(zenithAt(-20), Landscape::Get().home.zenith.ToHex());
}

TEST_F(WorldTest, DrawsGreenGrassUnderABlueSkyAndTurnsBlueAtNight)
{
    const Window window("World", glm::ivec2(Screen::Size()), Window::Kind::OffScreen);
    camera->Owner().SetPosition({0, 4, 4});
    const auto colorAt = [&](int row) {
        engine->Draw();
        const Bitmap picture = Rendering::Screenshot();
        const std::uint8_t* pixel = picture.At(picture.width / 2, row);
        return Vec3(pixel[0], pixel[1], pixel[2]);
    };
    const Vec3 sky = colorAt(0);
    const Vec3 grass = colorAt(Screen::Height() - 1);
    EXPECT_GT(sky.b, 2 * sky.r);
    EXPECT_GT(grass.g, 2 * grass.b);
    EXPECT_LE(Rendering::Stats().drawCalls, 4);

    // By day blue had to stay under half of green; now it must exceed 0.7 of it. No unchanged
    // pixel meets both, so the light's colour has to reach the grass.
    Light::First()->color = {0.35f, 0.45f, 0.7f};
    const Vec3 nightGrass = colorAt(Screen::Height() - 1);
    EXPECT_GT(nightGrass.b, 0.7f * nightGrass.g);
    Quit();
}

} // namespace
