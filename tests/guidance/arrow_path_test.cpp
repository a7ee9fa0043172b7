/*
 * Checks how many arrows lead from the player to the target, where they stand and how they follow
 * when the target moves. Setting the target lays the row at once; after that a frame moves it only
 * while activedPath is on.
 */
#include "guidance/tutorials/arrow_path_generator.hpp"
#include "tests/support/engine_test.hpp"

namespace {

class ArrowPath : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        target = Object::Create("Target");
        guide = Object::Create("Guide").Add<ArrowPathGenerator>([](ArrowPathGenerator& path) {
            path.player = Object::Create("Player");
            path.arrowTemplate = Object::CreateTemplate("Arrow");
        });
    }

    Object& Arrow(int index) const { return *guide->Owner().Children()[index]; }
    // Counts only active children, since arrows no longer needed may stay under the guide hidden.
    auto ShownCount() const { return std::ranges::count_if(guide->Owner().Children(), &Object::IsActive); }

    Ref<Object> target;
    Ref<ArrowPathGenerator> guide;
};

} // namespace

TEST_F(ArrowPath, TheRowIsAsLongAsTheWayAlongTheGround)
{
    // The first arrow stands 1.5 from the player, the next ones 1 apart, and the last leaves at
    // least 2 before the target. A distance of 10 gives 1.5 to 7.5, so 7; 30 would give 27 and is
    // held to 20. Height does not count.
    const std::pair<Vec3, int> cases[] = {{{0, 0, 10}, 7},   {{0, 50, 10}, 7},  {{30, 0, 0}, 20},
                                          {{0, 0, 3.5f}, 1}, {{0, 0, 3.4f}, 0}, {{0, 9, 0}, 0}};
    for (const auto& [position, count] : cases) {
        target->SetPosition(position);
        guide->SetTarget(target);
        EXPECT_EQ(ShownCount(), count);
    }

    target->SetPosition({0, 0, 10});
    // A spacing of zero must give no row instead of an endless one.
    guide->spacing = 0;
    guide->ForceUpdate();
    EXPECT_EQ(ShownCount(), 0);
}

TEST_F(ArrowPath, NewArrowsSnapAndShownOnesGlideWhileThePathIsOn)
{
    target->SetPosition({0, 0, 4});
    guide->SetTarget(target);
    target->SetPosition({5, 0, 0});
    Step();
    EXPECT_EQ(Arrow(0).Position(), Vec3(0, 0.1f, 1.5f));

    guide->activedPath = true;
    Step();
    // One frame covers a quarter of the way from (0, 1.5) to (1.5, 0), while the second arrow is
    // new and starts in its place.
    EXPECT_LT(Distance(Arrow(0).Position(), {0.375f, 0.1f, 1.125f}), 1e-4f);
    EXPECT_LT(Distance(Arrow(0).Forward(), WorldRight), 1e-4f);
    EXPECT_EQ(Arrow(1).Position(), Vec3(2.5f, 0.1f, 0));
    // A long frame takes an arrow all the way, and no further.
    Step(0.2);
    EXPECT_EQ(Arrow(0).Position(), Vec3(1.5f, 0.1f, 0));

    // An arrow destroyed from outside must not upset later frames or the clearing.
    Arrow(0).Destroy();
    Run(0.1);
    guide->ClearTarget();
    Step();
    EXPECT_EQ(ShownCount(), 0);
}
