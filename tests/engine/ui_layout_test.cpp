/*
 * Checks where anchors, layouts and tweens put rectangles, with expected places worked out from
 * the default screen of 1280 by 720. Places are measured from the bottom left, with y upwards, so
 * lists that stack from the top subtract from 720. Layout changes are applied by running frames,
 * or at once by a rebuild.
 */
#include "engine/core/instantiate.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "tests/engine/ui_fixture.hpp"

namespace {

using UiLayoutTest = UiTest;

TEST_F(UiLayoutTest, AnchorsFollowTheScreenWhileTheCanvasScalesToIt)
{
    auto& corner = RectTransform::Create("Corner", *screen).Place(Anchor::TopRight, {-50, -20}, {60, 30});
    auto& bar = RectTransform::Create("Bar", *screen).Stretch({0, 0}, {1, 0}, {10, 0}, {-30, 40});
    int resizes = 0;
    bar.Resized.Subscribe(bar, [&] { ++resizes; });
    // The corner box is 1280 - 50 and 720 - 20; the bar's width is 1280 - 10 - 30 = 1240.
    EXPECT_THAT(*corner.CenterOnScreen(), IsAt(1230, 700));
    EXPECT_THAT(bar.Size(), IsAt(1240, 40));

    // The canvas scale becomes 1.5, making it 1600 by 720 units. The corner lies at 2400 - 75 and
    // 1080 - 30, and the bar is 1600 - 40 wide. Pixel 15 is unit 10, the bar's left end.
    host.screenSize = {2400, 1080};
    Run(0.1);
    EXPECT_THAT(*corner.CenterOnScreen(), IsAt(2325, 1050));
    EXPECT_THAT(bar.Size(), IsAt(1560, 40));
    EXPECT_THAT(*bar.ScreenToLocal({15, 0}), IsAt(-780, -20));
    // The size changed once, so several frames at the new size must not report it again.
    EXPECT_EQ(resizes, 1);

    bar.SetOffsetMin({100, 0});
    EXPECT_THAT(bar.OffsetMax(), IsAt(-30, 40));
    EXPECT_THAT(bar.Size(), IsAt(1470, 40));
}

TEST_F(UiLayoutTest, MovingTheObjectOrTweeningTheAnchoredPositionAgree)
{
    RectTransform& box = Box(*screen, {100, 100}, {50, 50});
    box.Owner().SetPosition({300, 200, 0});
    EXPECT_THAT(box.AnchoredPosition(), IsAt(300, 200));

    RectTransform& other = Box(*screen, {500, 500}, {200, 200});
    box.Owner().SetParent(&other.Owner(), Keep::WorldPose);
    // The new parent's bottom left is at (400, 400), so keeping the world place (300, 200) gives
    // (-100, -200).
    EXPECT_THAT(box.AnchoredPosition(), IsAt(-100, -200));

    Tweens::MoveAnchoredY(box, 0, 0.1f);
    Run(0.2);
    EXPECT_THAT(box.Owner().Position(), IsAt(300, 400));
}

TEST_F(UiLayoutTest, ACopyOfATemplateTakesItsPlaceInTheNewParent)
{
    Object& stored = Object::CreateTemplate("Window");
    stored.Add<RectTransform>().Fill(10);
    RectTransform::Create("Close", stored).Place(Anchor::TopRight, {-5, -5}, {20, 20});

    Object& copy = Instantiate(stored, screen);
    // The margin of 10 puts the window's corner at (1270, 710), and the button sits 5 inside it.
    EXPECT_THAT(copy.FindChild("Close")->Position(), IsAt(1265, 705));
}

TEST_F(UiLayoutTest, AFittedListStacksItsActiveRowsAndFollowsChanges)
{
    auto& content = RectTransform::Create("Content", *screen).SetPivot(Anchor::Top).Stretch({0, 1}, {1, 1});
    content.Owner().Add<SizeFitter>();
    auto& list = content.Owner().Add<ListLayout>();
    list.padding = Padding::All(8);
    list.spacing = 4;
    list.controlLength = list.stretchAcross = true;
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 3; ++i) {
        rows.push_back(&RectTransform::Create("Row", content.Owner()).Fill());
        rows.back()->Owner().Add<LayoutElement>().preferredHeight = 50;
    }
    Step();
    // Three rows, two gaps and the padding: 150 + 8 + 16 = 174. The third row's centre is 8 + 2 *
    // 54 + 25 = 141 below the top.
    EXPECT_THAT(content.Size(), IsAt(1280, 174));
    EXPECT_THAT(rows[2]->Size(), IsAt(1264, 50));
    EXPECT_THAT(*rows[2]->CenterOnScreen(), IsAt(640, 720 - 141));

    rows[0]->Owner().SetActive(false);
    // Applies the change without a Step. The hidden row gives up its gap too: 100 + 4 + 16 = 120.
    LayoutController::Rebuild(content.Owner());
    EXPECT_THAT(content.Size(), IsAt(1280, 120));
    EXPECT_THAT(*rows[2]->CenterOnScreen(), IsAt(640, 720 - 87));
}

TEST_F(UiLayoutTest, ARowCentresItsChildrenOrGivesTheSpareRoomToAFlexibleOne)
{
    auto& row = AddBox<ListLayout>(*screen, {200, 50}, {400, 100});
    row.direction = ListDirection::LeftToRight;
    row.alignment = Anchor::Center;
    RectTransform& first = Box(row.Owner(), {}, {60, 20});
    RectTransform& second = Box(row.Owner(), {}, {40, 20});
    Step();
    // The children take 100 of 400, so they start at 150: centres at 150 + 30 and 210 + 20.
    EXPECT_THAT(*first.CenterOnScreen(), IsAt(180, 50));
    EXPECT_THAT(*second.CenterOnScreen(), IsAt(230, 50));

    row.controlLength = true;
    second.Owner().Add<LayoutElement>().flexible = 1;
    Run(0.1);
    // The first keeps its 60 at the left end and the flexible one gets 400 - 60 = 340. The height
    // stays 20, as just the length is controlled.
    EXPECT_THAT(*first.CenterOnScreen(), IsAt(30, 50));
    EXPECT_THAT(second.Size(), IsAt(340, 20));
}

TEST_F(UiLayoutTest, AGridWrapsAtItsWidthOrAtItsColumnCount)
{
    auto& grid = AddBox<GridLayout>(*screen, {170, 500}, {340, 400});
    grid.spacing = {10, 20};
    grid.alignment = Anchor::Top;
    RectTransform* last = nullptr;
    for (int i = 0; i < 5; ++i)
        last = &Box(grid.Owner(), {}, {1, 1});
    Step();
    // Three cells of 100 with gaps of 10 need 320 of the 340, so the fifth is second in row two.
    // The block is centred as a whole, starting at 10: x = 10 + 110 + 50, y = 700 - 120 - 50.
    EXPECT_THAT(*last->CenterOnScreen(), IsAt(170, 530));

    grid.columns = 2;
    Step();
    // Two columns take 210 and start at 65, which puts the fifth cell first in row three: x = 65 +
    // 50, y = 700 - 240 - 50.
    EXPECT_THAT(*last->CenterOnScreen(), IsAt(115, 410));
}

} // namespace
