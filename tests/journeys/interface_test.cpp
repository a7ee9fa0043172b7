#include "engine/core/scene.hpp"
#include "engine/platform/device.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "services/text/game_localization.hpp"
#include "tests/support/journey_test.hpp"
#include "tools/driver/late_game.hpp"

#include <fmt/format.h>

namespace {

struct Display {
    glm::ivec2 size;
    bool touch;
};

std::optional<Rect> OnScreen(const Object& object)
{
    const auto* rect = object.Get<RectTransform>();
    const auto a = rect ? rect->LocalToScreen(rect->LocalRect().min) : std::nullopt;
    const auto b = rect ? rect->LocalToScreen(rect->LocalRect().max) : std::nullopt;
    if (!a || !b)
        return std::nullopt;
    return Rect{glm::min(*a, *b), glm::max(*a, *b)};
}

bool Overlap(const Rect& a, const Rect& b)
{
    constexpr float Touching = 1;
    return a.min.x < b.max.x - Touching && b.min.x < a.max.x - Touching && a.min.y < b.max.y - Touching &&
           b.min.y < a.max.y - Touching;
}

bool IsInside(const Object& inner, const Object& outer)
{
    for (const Object* step = &inner; step; step = step->Parent()) {
        if (step == &outer)
            return true;
    }
    return false;
}

/// The buttons of the screen canvas that is always there, with where they are.
std::vector<std::pair<const Object*, Rect>> HudButtons()
{
    std::vector<std::pair<const Object*, Rect>> buttons;
    for (const Button* button : Scene::FindAll<Button>()) {
        Canvas* canvas = button->Owner().GetInParents<Canvas>();
        const auto rect = OnScreen(button->Owner());
        if (canvas && canvas->Root().space == CanvasSpace::Screen && canvas->Root().sortOrder == 0 && rect)
            buttons.emplace_back(&button->Owner(), *rect);
    }
    return buttons;
}

/// A late player's game on each of the three screens, by keyboard on two and by touch on one.
class Interface : public JourneyTest, public testing::WithParamInterface<Display> {
protected:
    Interface()
    {
        options.screenSize = GetParam().size;
        options.touch = GetParam().touch;
    }

    /// In each language: no label that is shown spills out of its place, and the buttons of the screen neither
    /// overlap nor leave it.
    void ExpectItHolds(std::string_view where)
    {
        SCOPED_TRACE(where);
        for (int language = 0; language < GameLanguageCount; ++language) {
            GameLocalization::SetLanguage(static_cast<GameLanguage>(language));
            game->Step();
            for (const Text* label : ShownLabels())
                EXPECT_FALSE(label->Overflows()) << label->Owner().Path() << ": " << label->text;
        }
        const Rect screen{{-1, -1}, Screen::Size() + Vec2(1)};
        const auto buttons = HudButtons();
        EXPECT_GE(buttons.size(), 8u);
        for (auto a = buttons.begin(); a != buttons.end(); ++a) {
            EXPECT_TRUE(screen.Contains(a->second.min) && screen.Contains(a->second.max)) << a->first->Path();
            for (auto b = a + 1; b != buttons.end(); ++b) {
                if (!IsInside(*a->first, *b->first) && !IsInside(*b->first, *a->first)) {
                    EXPECT_FALSE(Overlap(a->second, b->second)) << a->first->Path() << " and " << b->first->Path();
                }
            }
        }
    }

    void Visit(Vec3 place)
    {
        game->Walk({0, 0, -7});
        game->Walk(place, 1);
        game->Wait(0.6);
    }

    void Open(std::string_view button)
    {
        game->Click(button);
        game->Wait(0.6);
    }
};

TEST_P(Interface, HoldsInEveryWindowInEveryLanguage)
{
    ExpectItHolds("a new player");
    AdvanceToLateGame(*game);
    game->Press(Key::Space);
    game->Wait(1);
    ExpectItHolds("home");
    for (const char* button : {"SettingsButton", "EggsButton", "PetsButton", "IndexButton", "RebirthButton"}) {
        Open(button);
        ExpectItHolds(button);
        game->Press(Key::Escape);
        game->Wait(0.6);
    }
    Open("EggBackpackButton");
    Open("MubbleBackpackButton");
    ExpectItHolds("backpacks");
    game->Press(Key::Escape);

    for (const char* spot : {"SpeedShopSpot", "TrailShopSpot", "ExpandBase", "FusePanelSpot"}) {
        Visit(GameDriver::Named(spot).Position());
        ExpectItHolds(spot);
    }
    for (const Vec3& place : {Vec3(-6, 0, -21.5f), Vec3(9.5f, 0, -20.5f), Vec3(-13, 0, -11)}) {
        Visit(place);
        ExpectItHolds("treadmill, sell shop and pen");
    }
}

INSTANTIATE_TEST_SUITE_P(
    , Interface, testing::Values(Display{{1280, 720}, false}, Display{{2400, 1080}, true}, Display{{1024, 768}, false}),
    [](const testing::TestParamInfo<Display>& info) {
        return fmt::format("{}x{}{}", info.param.size.x, info.param.size.y, info.param.touch ? "ByTouch" : "");
    });

} // namespace
