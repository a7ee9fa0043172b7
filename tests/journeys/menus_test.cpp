#include "engine/core/scene.hpp"
#include "guidance/notices/rate_panel.hpp"
#include "services/ui/menu_window.hpp"
#include "tests/support/journey_test.hpp"

namespace {

class Menus : public JourneyByEitherControls {
protected:
    static bool IsOpen(std::string_view window)
    {
        for (const MenuWindow* menu : Scene::FindAll<MenuWindow>(Inactive::Include)) {
            if (menu->Owner().Name() == window)
                return menu->IsOpen();
        }
        throw std::logic_error(std::string(window) + " is not a menu window");
    }

    /// The windows of this list that are open.
    static std::vector<std::string> OpenOf(std::initializer_list<const char*> windows)
    {
        std::vector<std::string> open;
        for (const char* window : windows) {
            if (IsOpen(window))
                open.emplace_back(window);
        }
        return open;
    }

    void Open(std::string_view button)
    {
        game->Click(button);
        game->Wait(0.5);
    }

    void Press(Key key)
    {
        game->Press(key);
        game->Wait(0.5);
    }

    void Escape() { Press(Key::Escape); }
};

using Windows = std::vector<std::string>;

TEST_P(Menus, OpenOneAtATimeSaveTheBackpacksAndEscapeClosesTheLast)
{
    const auto all = {"HatchList",       "SettingsWindow", "PetPanel",      "RebirthWindow",
                      "SpeedShopWindow", "EggBackpack",    "MubbleBackpack"};
    Open("EggsButton");
    Open("SettingsButton");
    EXPECT_EQ(OpenOf(all), Windows{"SettingsWindow"});
    Open("PetsButton");
    EXPECT_EQ(OpenOf(all), Windows{"PetPanel"});

    // A shop that opens where the player stands closes the window before it, and is drawn over everything.
    game->Walk(GameDriver::Named("SpeedShopSpot").Position(), 1);
    game->Wait(0.5);
    EXPECT_EQ(OpenOf(all), Windows{"SpeedShopWindow"});
    EXPECT_TRUE(GameDriver::CanClick(GameDriver::Named("SpeedShopClose")));

    Open("EggBackpackButton");
    Open("MubbleBackpackButton");
    EXPECT_EQ(OpenOf(all), (Windows{"EggBackpack", "MubbleBackpack"}));
    Escape();
    EXPECT_EQ(OpenOf(all), Windows{});
    Escape();

    // The backpack key opens both, and closes whichever is open rather than swapping it for the other.
    Open("MubbleBackpackButton");
    Press(Key::I);
    EXPECT_EQ(OpenOf(all), Windows{});
    Press(Key::Tab);
    EXPECT_EQ(OpenOf(all), (Windows{"EggBackpack", "MubbleBackpack"}));
    Press(Key::I);
    EXPECT_EQ(OpenOf(all), Windows{});

    // The placeholder ad covers the window: Escape closes the ad, as its close button does, and only the ad.
    Open("RebirthButton");
    Open("FreeSpeedButton");
    ASSERT_TRUE(IsShowing("Placeholder ad"));
    Escape();
    EXPECT_FALSE(IsShowing("Placeholder ad"));
    EXPECT_EQ(OpenOf(all), Windows{"RebirthWindow"});
    Escape();
    EXPECT_EQ(OpenOf(all), Windows{});
}

TEST_P(Menus, EscapeClosesTheRatingPromptWhereItHasACloseButton)
{
    struct Case {
        const char* answer;
        const char* windowBelow;
        const char* opensIt;
    };
    for (const Case& test :
         {Case{"RateYes", "SettingsWindow", "SettingsButton"}, Case{"RateNo", "EggBackpack", "EggBackpackButton"},
          Case{"RateYes", "IndexWindow", "IndexButton"}}) {
        SCOPED_TRACE(test.windowBelow);
        // The prompt opens once in a game, so each case has a game of its own.
        Launch();
        Open(test.opensIt);
        RatePanel::Instance()->OpenRatePanel();
        game->Wait(0.5);

        // The first page has no close button, and Escape does not reach the window below it.
        Escape();
        EXPECT_TRUE(IsShowing("Do you like the game?"));
        EXPECT_EQ(OpenOf({test.windowBelow}), Windows{test.windowBelow});

        Open(test.answer);
        Escape();
        EXPECT_FALSE(RatePanel::Instance()->_back->IsActive());
        EXPECT_EQ(OpenOf({test.windowBelow}), Windows{test.windowBelow});
        Escape();
        EXPECT_EQ(OpenOf({test.windowBelow}), Windows{});
        EXPECT_TRUE(game->TheHost().openedUrls.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(, Menus, BothControls(), ControlsName);

} // namespace
