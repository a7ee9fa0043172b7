/*
 * Checks that a part of the interface takes another place, size or scale while the screen is
 * narrower than a given width, and goes back once it is wide. Each test sets the host's screen
 * size before the scene is built, so the place must be right from the start, and then changes the
 * size and steps a frame for the part to follow. The widths are in interface units, which depend
 * on the screen's shape and not on its pixels.
 */
#include "services/ui/widgets.hpp"
#include "tests/support/services_test.hpp"

namespace {

class NarrowScreenTest : public ServicesTest {};

TEST_F(NarrowScreenTest, APartStandsAsBuiltOnAWideScreenAndElsewhereWhileTheScreenIsNarrow)
{
    // 1440 units across at 4:3, 1920 at 16:9.
    host.screenSize = {1024, 768};
    Ref<Object> part;
    LoadScene([&] {
        part = UI::AddRect(UI::AddScreen("Screen"), "Part", UI::At(Anchor::Bottom, {0, 75}, {100, 50}));
        UI::OnNarrowScreen(*part, 1700, UI::At(Anchor::BottomLeft, {900, 75}, {200, 50}));
    });
    const auto middleAcross = [&] { return part->Position().x / Screen::Size().x; };
    const auto width = [&] { return part->Get<RectTransform>()->Size().x; };
    // The part's middle lies 900 units from the left edge of 1440, at 0.625 of the width. As a
    // share of the screen it needs no conversion between pixels and units.
    EXPECT_NEAR(middleAcross(), 900.0f / 1440, 1e-3f);
    EXPECT_EQ(width(), 200);

    host.screenSize = {1920, 1080};
    Step();
    // 1920 is not below 1700, so the part is back in the middle with the width it was built with.
    EXPECT_NEAR(middleAcross(), 0.5f, 1e-3f);
    EXPECT_EQ(width(), 100);

    host.screenSize = {1024, 768};
    Step();
    EXPECT_NEAR(middleAcross(), 900.0f / 1440, 1e-3f);
    EXPECT_EQ(width(), 200);
}

TEST_F(NarrowScreenTest, OnEachNarrowerScreenThePlaceForTheNarrowestItIsNarrowerThanHolds)
{
    // 1440 units across at 4:3, 1728 at 16:10, 1920 at 16:9 and 2400 on a long phone.
    host.screenSize = {1024, 768};
    Ref<Object> part;
    LoadScene([&] {
        part = UI::AddRect(UI::AddScreen("Screen"), "Part", UI::At(Anchor::Bottom, {0, 75}, {100, 50}));
        // At 1728 units both 2000 and 1800 apply, and the smaller limit wins with its middle at
        // 600. At 1920 only 2000 applies, and at 2400 none does.
        UI::OnNarrowScreen(*part, 2000, UI::At(Anchor::BottomLeft, {900, 75}, {200, 50}));
        UI::OnNarrowScreen(*part, 1800, UI::At(Anchor::BottomLeft, {600, 75}, {300, 50}));
        UI::OnNarrowScreen(*part, 1500, UI::At(Anchor::BottomLeft, {300, 75}, {400, 50}));
    });
    // The sizes go up and then down again, so the place must not depend on the screen that came
    // before.
    const struct {
        glm::ivec2 screen;
        float middle;
        float width;
    } cases[] = {
        {{1024, 768}, 300, 400},   {{1280, 800}, 600, 300}, {{1920, 1080}, 900, 200},
        {{2400, 1080}, 1200, 100}, {{1280, 800}, 600, 300}, {{1024, 768}, 300, 400},
    };
    for (const auto& [screen, middle, width] : cases) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        host.screenSize = screen;
        Step();
        // Positions are in pixels and the expected middles in units, so this is the number of
        // pixels to a unit, taken from the height.
        const float unit = Screen::Size().y / UI::ReferenceSize.y;
        EXPECT_NEAR(part->Position().x / unit, middle, 0.5f);
        EXPECT_EQ(part->Get<RectTransform>()->Size().x, width);
    }
}

TEST_F(NarrowScreenTest, ByTouchAPartTakesItsOwnPlaceAndScaleOnANarrowScreenOnly)
{
    const struct {
        bool touch;
        glm::ivec2 screen;
        float middleAcross;
        float scale;
    } cases[] = {
        {true, {1024, 768}, 300.0f / 1440, 0.5f},
        {false, {1024, 768}, 900.0f / 1440, 1},
        {true, {1920, 1080}, 0.5f, 1},
    };
    for (const auto& [touch, screen, middleAcross, scale] : cases) {
        SCOPED_TRACE(fmt::format("{}x{}{}", screen.x, screen.y, touch ? " by touch" : ""));
        host.facts.isMobile = touch;
        host.screenSize = screen;
        // The new run takes up the touch flag before the scene is built.
        Restart();
        Ref<Object> part;
        LoadScene([&] {
            part = UI::AddRect(UI::AddScreen("Screen"), "Part", UI::At(Anchor::Bottom, {0, 75}, {100, 50}));
            UI::OnNarrowScreen(*part, 1700, UI::At(Anchor::BottomLeft, {900, 75}, {200, 50}));
            // Both places share the limit of 1700. By touch this one wins and brings its scale of
            // 0.5, and without touch the part goes to 900 at full scale.
            UI::OnNarrowTouchScreen(*part, 1700, UI::At(Anchor::BottomLeft, {300, 75}, {100, 50}), 0.5f);
        });
        EXPECT_NEAR(part->Position().x / Screen::Size().x, middleAcross, 1e-3f);
        EXPECT_EQ(part->LocalScale().x, scale);

        // Back as built, and at its own scale, once the screen is wide.
        host.screenSize = {1920, 1080};
        Step();
        EXPECT_NEAR(part->Position().x / Screen::Size().x, 0.5f, 1e-3f);
        EXPECT_EQ(part->LocalScale().x, 1);
    }
}

} // namespace
