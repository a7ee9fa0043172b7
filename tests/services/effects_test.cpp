/*
 * Runs the visual effects for exact spans of time and compares scale, position, alpha or mesh data
 * with worked-out values. Many cases interrupt an effect halfway, since a new one must build on
 * the resting state and not on whatever the last frame left behind. Run() advances several frames
 * and Step() a single one.
 */
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "services/effects/billboards.hpp"
#include "services/effects/floating_text.hpp"
#include "services/effects/floating_text_pool.hpp"
#include "services/effects/pop_up.hpp"
#include "services/effects/punch.hpp"
#include "services/effects/small_effects.hpp"
#include "services/effects/tweeners.hpp"
#include "services/ui/widgets.hpp"
#include "tests/support/services_test.hpp"

namespace {

class EffectsTest : public ServicesTest {
protected:
    // The size of 200 by 100 matters to the rainbow test, which divides by it.
    static Object& AddElement() { return UI::AddRect(UI::AddScreen("Screen"), "Element", UI::Sized({200, 100})); }
};

} // namespace

TEST_F(EffectsTest, QuickClicksAndPunchesEndAtTheRestingSize)
{
    Object& popped = AddElement();
    // The resting size is set before the animation is added, so returning to 1 instead of 0.8
    // would show.
    popped.SetLocalScale(0.8f);
    Button& button = popped.Add<Button>();
    popped.Add<ButtonScaleAnimation>();
    Object& punched = AddElement();
    Step();
    for (int click = 0; click < 5; ++click) {
        // Clicks come every 0.05 seconds, well before a punch of 0.3 seconds ends. Taking the size
        // in mid-swing for the resting one would make the element drift with each click.
        button.Click();
        PlayPunch(&punched, 0.2f, 0.3f);
        Run(0.05);
    }
    EXPECT_GT(popped.LocalScale().x, 1);
    EXPECT_GT(punched.LocalScale().x, 1);
    Run(0.4);
    EXPECT_EQ(popped.LocalScale(), Vec3(0.8f));
    EXPECT_EQ(punched.LocalScale(), Vec3(1));
}

TEST_F(EffectsTest, APopUpReopenedWhileClosingStaysOpen)
{
    Object& window = AddElement();
    PopUp popUp{.closedScale = 0.5f, .openScale = Vec3(2), .realTime = true, .fade = window.Add<CanvasGroup>()};
    // Game time stands still, so the window moves only because it runs on real time.
    Time::SetScale(0);
    popUp.OpenAtOnce(window);
    EXPECT_EQ(window.LocalScale(), Vec3(2));

    popUp.Close(window, 0.2f);
    EXPECT_FALSE(popUp.fade->blocksPointer);
    Run(0.1);
    popUp.Open(window, 0.3f);
    // The closed size is relative to the open one: 0.5 times 2 gives 1, where opening begins.
    EXPECT_EQ(window.LocalScale(), Vec3(1));
    // Long enough for the abandoned closing to have finished, which must no longer hide the
    // window.
    Run(0.5);
    EXPECT_TRUE(window.IsActive() && popUp.fade->blocksPointer && popUp.fade->alpha == 1);

    // Opening takes 0.1 seconds, the hold 1 and closing 0.1. After 1 second the window is still at
    // full size, and at 1.3 it is gone.
    popUp.Flash(window, 0.1f, 1, 0.1f);
    Run(1);
    EXPECT_EQ(window.LocalScale(), Vec3(2));
    Run(0.3);
    EXPECT_FALSE(window.IsActive());
    EXPECT_EQ(popUp.fade->alpha, 0);
}

TEST_F(EffectsTest, ThePoolGrowsOnlyWhenEveryTextIsFlying)
{
    Object& root = AddElement();
    Object& sample = UI::AddText(root, "Gain", UI::Fill()).Owner();
    sample.SetActive(false);
    auto& pool = root.Add<FloatingTextPool>([&](auto& added) { added._template = sample.Add<FloatingText>(); });
    // Leaves the pool one text short, so that sixteen texts in flight force it to create another
    // and cope with the lost one.
    root.FindChild("Gain_15")->Destroy();
    Step();

    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 16; ++i)
            pool.Spawn("+1", Colors::Green);
        const Object& last = *root.FindChild("Gain_16");
        const float startY = last.Get<RectTransform>()->AnchoredPosition().y;
        // The start height varies by up to 40 either way, so the rise of 140 is measured from
        // where this text began.
        EXPECT_LE(std::abs(startY), 40);
        EXPECT_EQ(last.Get<Text>()->text, "+1");
        EXPECT_EQ(last.Get<CanvasGroup>()->alpha, 1);
        Run(0.95);
        EXPECT_NEAR(last.Get<RectTransform>()->AnchoredPosition().y, startY + 140, 0.01);
        EXPECT_TRUE(root.GetAllInChildren<FloatingText>().empty());
        // Still 17 after the second round: texts that have finished are used again.
        EXPECT_EQ(pool.CreatedCount(), 17);
    }
}

TEST_F(EffectsTest, ATweenerSwingsUntilDisabledAndThenGoesBack)
{
    Object& element = AddElement();
    RectTransform& rect = *element.Get<RectTransform>();
    rect.SetAnchoredPosition({30, 20});
    auto& mover = element.Add<UI::MoveTweener>([](UI::MoveTweener& added) {
        added.loopType = LoopType::Restart;
        added.useAxisMask = true;
        added.animateX = false;
    });
    const auto expectAt = [&](float x, float y) { EXPECT_LT(Length(rect.AnchoredPosition() - Vec2(x, y)), 0.1f); };
    Run(0.5);
    expectAt(30, 100);
    Run(0.75);
    // Halfway between the resting height of 20 and the target of 100. The masked x axis stays at
    // 30 throughout.
    expectAt(30, 60);

    mover.isRelative = true;
    mover.SetDuration(1);
    Run(1);
    // Relative movement adds the target to the resting height: 20 + 100 = 120.
    expectAt(30, 120);
    mover.SetEnabled(false);
    // Changing the duration of a disabled tweener must not set it moving again.
    mover.SetDuration(2);
    Run(0.2);
    expectAt(30, 20);
}

TEST_F(EffectsTest, ABillboardWaitsForACameraAndHidesBeyondItsDistance)
{
    Object& label = Object::Create("Label");
    const MeshRenderer& renderer = label.Add<MeshRenderer>();
    auto& billboard = label.Add<SimpleBillboard>();
    billboard.hideByDistance = true;
    // A frame without any camera has to pass without trouble.
    Step();
    Object& eye = Object::Create("Camera").Add<Camera>().Owner();
    eye.SetPosition({30, 40, 0});
    const auto expectFacing = [&](Vec3 direction) {
        Step();
        EXPECT_LT(Distance(label.Forward(), direction), 1e-4f);
    };
    // The camera lies 50 away at (30, 40, 0), and dividing by that distance gives the direction.
    // Locking x then drops the height, leaving plain right.
    expectFacing({0.6f, 0.8f, 0});
    billboard.lockX = true;
    expectFacing(WorldRight);
    billboard.lockX = false;
    billboard.invertDirection = true;
    billboard.mode = SimpleBillboard::BillboardMode::CameraForward;
    expectFacing(-WorldForward);
    billboard.mode = SimpleBillboard::BillboardMode::VerticalOnly;
    expectFacing(-WorldRight);
    EXPECT_TRUE(renderer.IsEnabled());

    // At 50 the label was still drawn, and at 50.1 it is hidden. It also keeps its old direction,
    // so a hidden label is not turned.
    eye.SetPosition({0, 0, 50.1f});
    expectFacing(-WorldRight);
    EXPECT_FALSE(renderer.IsEnabled());
}

TEST_F(EffectsTest, TheRainbowMarksOnlyATiledImage)
{
    Image& image = UI::AddPlate(AddElement(), "Image", UI::Fill(), Colors::White, "studs");
    image.Owner().Add<UIRainbowTiledScale>();
    // The mesh is reused for both image types, so BuildMesh() must replace its contents; leftover
    // tiled vertices would fail the second round.
    UiMesh mesh;
    for (const ImageType type : {ImageType::Tiled, ImageType::Sliced}) {
        image.type = type;
        image.BuildMesh(mesh);
        ASSERT_FALSE(mesh.empty());
        for (const UiVertex& vertex : mesh) {
            // Tiled vertices carry their position as a share of the size, plus 2.5: (0, 0) gives
            // 2.5 twice and (100, 50) gives 3 twice. Sliced ones carry zero, which tells the two
            // apart.
            const Vec2 expected = type == ImageType::Tiled ? vertex.position / Vec2(200, 100) + 2.5f : Vec2(0);
            EXPECT_LT(Length(Vec2(vertex.uv.z, vertex.uv.w) - expected), 1e-5f);
        }
    }
}
