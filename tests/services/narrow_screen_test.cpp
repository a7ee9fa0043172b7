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
    EXPECT_NEAR(middleAcross(), 900.0f / 1440, 1e-3f);
    EXPECT_EQ(width(), 200);

    host.screenSize = {1920, 1080};
    Step();
    EXPECT_NEAR(middleAcross(), 0.5f, 1e-3f);
    EXPECT_EQ(width(), 100);

    host.screenSize = {1024, 768};
    Step();
    EXPECT_NEAR(middleAcross(), 900.0f / 1440, 1e-3f);
    EXPECT_EQ(width(), 200);
}

} // namespace
