/*
 * Moves a player along z through the zones and checks when the banner appears, what it says and
 * how it slides and fades. The scene starts with the player at z 10, in the forest, so the first
 * banner is already up when a test begins.
 */
#include "engine/core/time.hpp"
#include "guidance/notices/zone_entry_notification.hpp"
#include "services/text/game_localization.hpp"
#include "services/ui/widgets.hpp"
#include "tests/support/services_test.hpp"

namespace {

class ZoneBanner : public ServicesTest {
protected:
    void SetUp() override
    {
        ServicesTest::SetUp();
        LoadScene([this] {
            label = UI::AddText(UI::AddScreen("Hud"), "Name", UI::At(Anchor::Top, {0, -100}, {400, 100}));
            banner = Object::Create("Banner").Add<ZoneEntryNotification>();
            banner->notificationObject = label->Owner();
            banner->player = AddTaggedPlayer({0, 0, 10});
        });
    }

    /// What the banner says on arriving there, once the one before has gone.
    std::string BannerAt(float z)
    {
        // A banner is gone after 1.1 seconds, so any text found after the move belongs to the new
        // place.
        Run(1.1, 0.1);
        banner->player->SetPosition({0, 0, z});
        Step();
        return label->Owner().IsActive() ? label->text : "";
    }

    Ref<ZoneEntryNotification> banner;
    Ref<Text> label;
};

} // namespace

TEST_F(ZoneBanner, ChangesOnlyOnceThePlayerIsClearOfTheBorder)
{
    EXPECT_EQ(label->text, "Forest");
    // The walk is one sequence, and each answer depends on the steps before it. Between forest and
    // lake, 22.4 is not yet enough going out and 22.0 not yet enough coming back. At the end 0
    // says nothing at first, but does once -1 has taken the player clear of the forest.
    const std::pair<float, const char*> walk[] = {{22.4f, ""}, {22.5f, "Lake"}, {22.0f, ""},   {21.9f, "Forest"},
                                                  {44.6f, ""}, {45, "Desert"},  {1, "Forest"}, {-0.2f, ""},
                                                  {0, ""},     {-1, ""},        {0, "Forest"}};
    for (const auto& [z, name] : walk)
        EXPECT_EQ(BannerAt(z), name) << z;
}

TEST_F(ZoneBanner, SlidesAndFadesEvenWhilePausedAndFollowsTheLanguage)
{
    // With time stopped, the banner must run on real time to reach its resting height of -100 and
    // fade.
    Time::SetScale(0);
    Run(0.5);
    EXPECT_NEAR(label->Rectangle().AnchoredPosition().y, -100, 1);
    EXPECT_NEAR(banner->canvasGroup->alpha, 0.865f, 0.01f);

    GameLocalization::SetLanguage(GameLanguage::Russian);
    EXPECT_EQ(label->text, "Лес");
    Run(0.6);
    EXPECT_FALSE(label->Owner().IsActive());

    // A zone added while running needs its names filled in before it is shown.
    banner->zones.emplace_back(PetArea::Mubble, 300).FillLocalizedNames();
    banner->ShowZone(PetArea::Mubble);
    EXPECT_EQ(label->text, "Мэббл");
    EXPECT_EQ(label->look.gradient->topLeft, Color::Hex(0xFF7DEB));
    // Just shown, the label is still well above its resting place at -100 and slides down from
    // there.
    EXPECT_GT(label->Rectangle().AnchoredPosition().y, -56);
}
