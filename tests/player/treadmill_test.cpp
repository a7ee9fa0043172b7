/*
 * Plays through a small scene with one treadmill station, its upgrade panel, a trail and a boost
 * button. The panel unlocks the station and sets its speed, the station locks a player who stands
 * in its zone, and time spent there becomes speed points. Tests that need a locked player go
 * through BuyAndStepOn, since a station that has not been bought takes nobody. Trail and boost
 * then change what a tick is worth, and the saved level has to survive a restart.
 */
#include "player/trails/trail_manager.hpp"
#include "player/treadmills/treadmill_station.hpp"
#include "player/treadmills/treadmill_upgrade_panel.hpp"
#include "services/effects/floating_text.hpp"
#include "services/effects/floating_text_pool.hpp"
#include "services/text/game_localization.hpp"
#include "services/ui/widgets.hpp"
#include "tests/support/player_test.hpp"

namespace {

class Treadmill : public PlayerTest {
protected:
    void BuildScene() override
    {
        Object& place = Object::Create("Place");
        station = place.CreateChild("Station", {10, 0, 0}).Add<TreadmillStation>();
        Object::Create("Trails").Add<TrailManager>()._trails = {&trail};

        Object& screen = UI::AddScreen("Screen");
        Object& sample = UI::AddText(screen, "Gain", UI::Fill()).Owner();
        // The sample stays inactive and serves only as the pool's template, so a search for active
        // texts finds just the gains on show.
        sample.SetActive(false);
        screen.Add<FloatingTextPool>()._template = sample.Add<FloatingText>();
        speed->_temporaryTrainingBoostButton = UI::AddButton(screen, "Boost", UI::Fill(), {}).button;
        speed->_temporaryTrainingBoostTimerText = UI::AddText(screen, "Timer", UI::Fill());

        panel = screen.Add<TreadmillUpgradePanel>();
        panel->_treadmill = station;
        // Each entry is a price, a speed per tick and an optional visual. Unlocking gives level 1,
        // after which the panel asks for the second entry's $200, not the first entry's 999. The
        // last entry has no visual, so reaching the top level covers that case too.
        panel->_levels = {{999, 1, place.CreateChild("First")}, {200, 3, place.CreateChild("Second")}, {500, 7}};
        const auto upgrade = UI::AddButton(screen, "Upgrade", UI::Fill(), {.text = "$0"});
        panel->_cashButton = upgrade.button;
        panel->_priceText = upgrade.text;
        panel->_levelText = UI::AddText(screen, "Level", UI::Fill());
    }

    // The station must still be locked when this is called, because TryUnlock returns false the
    // second time. A failed ASSERT here ends only this helper: the test is marked as failed, but
    // its body goes on.
    void BuyAndStepOn()
    {
        ASSERT_TRUE(panel->TryUnlock());
        MovePlayerTo({10, 0, 1});
        ASSERT_TRUE(RunUntil([&] { return station->IsPlayerLocked(); }, 0.2));
    }

    static std::vector<std::string> ShownGains()
    {
        std::vector<std::string> gains;
        for (const FloatingText* text : Scene::FindAll<FloatingText>())
            gains.push_back(text->Owner().Get<Text>()->text);
        return gains;
    }

    TrailDefinition trail{._id = "quick", ._treadmillSpeedMultiplier = 1.5f};
    Ref<TreadmillStation> station;
    Ref<TreadmillUpgradePanel> panel;
};

TEST_F(Treadmill, TakesOnlyAPlayerWhoHasBoughtItAndStandsInItsZone)
{
    MovePlayerTo({10, 0, 0});
    Run(0.1);
    EXPECT_FALSE(player->IsLockedOnTreadmill());

    // The station stands at x = 10 and its zone begins at x = 8, so 7.99 is just outside even
    // though the treadmill is now bought.
    MovePlayerTo({7.99f, 0, 0});
    panel->TryUnlock();
    Run(0.1);
    EXPECT_FALSE(player->IsLockedOnTreadmill());

    // The jump comes first so that the player enters the zone off the ground. Being inside at x =
    // 8 is not enough; the station takes them after the landing and pulls them to its centre at x
    // = 10.
    Press(Key::Space);
    MovePlayerTo({8, 0.5f, 0});
    Run(0.1);
    EXPECT_FALSE(player->IsLockedOnTreadmill()) << "still in the air";
    Run(2.5);
    EXPECT_TRUE(player->IsOnTreadmill(station));
    EXPECT_NEAR(PlayerPosition().x, 10, 0.01);
}

TEST_F(Treadmill, HoldsThePlayerUntilAJumpAndThenLeavesThemThreeSeconds)
{
    int attached = 0;
    station->PlayerAttached.Subscribe(*station, [&] { ++attached; });
    BuyAndStepOn();
    // The key is held down for the whole ride to show that walking input does not move a locked
    // player.
    host.Send(KeyChange{Key::D, true});
    Run(2.5);
    host.Send(KeyChange{Key::D, false});
    EXPECT_NEAR(PlayerPosition().x, 10, 0.01);

    Press(Key::Space);
    // The player is free for three seconds after a jump, so 2.9 seconds is just short of it. The
    // next 0.9 seconds take in the second attachment but end before a full tick on it.
    Run(2.9);
    EXPECT_FALSE(station->IsPlayerLocked());
    Run(0.9);
    EXPECT_EQ(attached, 2);
    // The first ride of 2.5 seconds gives two ticks and leaves half of one. Had that half been
    // kept, it would have joined the roughly 0.8 seconds of the second ride and made a third
    // point, 23.
    EXPECT_EQ(speed->SpeedPoints(), 22) << "the half tick before the jump is lost";
}

TEST_F(Treadmill, LetsGoOfAPlayerWhoIsTakenAwayByAnyMeans)
{
    // Switching the station off has to be the last way, because nothing in the loop switches it on
    // again.
    const std::function<void()> ways[] = {[&] { player->TeleportToStart(); },
                                          [&] {
                                              MovePlayerTo({30, 0, 0});
                                          },
                                          [&] { player->ApplyGuardKnockback(8, 5); },
                                          [&] { station->Owner().SetActive(false); }};
    for (const auto& takeAway : ways) {
        // Progress is reset so that the unlocking in BuyAndStepOn succeeds on every pass. The
        // station must also take the player within 0.2 seconds each time, so leaving in these ways
        // brings no three-second wait.
        panel->ResetProgress();
        player->TeleportToStart();
        BuyAndStepOn();
        takeAway();
        Run(0.1);
        EXPECT_FALSE(station->IsPlayerLocked());
        EXPECT_TRUE(player->CanAttachToTreadmill());
    }
}

TEST_F(Treadmill, LongFrameGrantsEveryTickButShowsOnlyOne)
{
    BuyAndStepOn();
    // The inactive texts in the pool are included, so those shown later also live for 10 seconds.
    // With a shorter life they could vanish within the 2.5-second frame, before they are counted.
    for (FloatingText* text : Scene::FindAll<FloatingText>(Inactive::Include))
        text->_lifetime = 10;
    Step(2.5);
    EXPECT_EQ(speed->SpeedPoints(), 22);
    // Two ticks are granted in this frame, but only one is drawn: ten texts of +0.1 add up to the
    // single point of one tick.
    EXPECT_EQ(ShownGains(), std::vector<std::string>(10, "+0.1"));
    // The half second left over from the long frame is kept, so another half completes the third
    // tick.
    Step(0.5);
    EXPECT_EQ(speed->SpeedPoints(), 23);
}

TEST_F(Treadmill, TrailRoundsToEvenBeforeTheBoostDoublesIt)
{
    ASSERT_TRUE(WaitForAd());
    Button& boost = *speed->_temporaryTrainingBoostButton;
    EXPECT_FALSE(boost.Owner().IsActive());
    BuyAndStepOn();
    panel->TryPurchaseForCash();
    TrailManager::Instance()->GrantOwnership(&trail);
    // Level 2 gives 3 per tick, and 3 x 1.5 = 4.5 rounds to the even 4. The boost then makes it 8;
    // doubling before rounding would give 9.
    EXPECT_EQ(station->EffectiveSpeedPerTick(), 4);

    Step();
    boost.Click();
    WatchAd();
    EXPECT_EQ(station->EffectiveSpeedPerTick(), 8);
    EXPECT_EQ(speed->_temporaryTrainingBoostTimerText->text, "1:00");
    EXPECT_FALSE(boost.Owner().IsActive());

    // Of the 60 seconds 0.4 remain, and the label rounds up, so it does not read 0:00 while the
    // boost still works.
    Step(59.6);
    EXPECT_EQ(speed->_temporaryTrainingBoostTimerText->text, "0:01");
    // With trail and boost this comes to 3,000,000,000, more than an int can hold, so the result
    // stops at the largest int. Once the boost has run out, 1,500,000,000 fits again.
    station->SetSpeedPerTick(1'000'000'000);
    EXPECT_EQ(station->EffectiveSpeedPerTick(), std::numeric_limits<int>::max());
    Step(0.5);
    EXPECT_EQ(station->EffectiveSpeedPerTick(), 1'500'000'000);
    EXPECT_TRUE(boost.Owner().IsActive());
}

TEST_F(Treadmill, PanelSellsTheTreadmillAndThenEachLevel)
{
    EXPECT_FALSE(panel->TryPurchaseForCash());
    EXPECT_FALSE(panel->_cashButton->interactable);
    EXPECT_TRUE(panel->TryUnlock());
    EXPECT_FALSE(panel->TryUnlock());
    EXPECT_EQ(panel->_levelText->text, "Level 1 > Level 2");
    EXPECT_EQ(panel->_priceText->text, "$200");

    // The click pays $200 for level 2. The next level costs $500, so the direct call is refused
    // and the log names the price.
    panel->_cashButton->Click();
    EXPECT_FALSE(panel->TryPurchaseForCash());
    EXPECT_TRUE(log.Contains("Недостаточно денег. Нужно: $500"));

    // The restart shows that the level was saved: speed 3 returns, and only the second level's
    // visual is on.
    Restart();
    EXPECT_EQ(station->SpeedPerTick(), 3);
    EXPECT_FALSE(panel->_levels[0].visual->IsActive());
    EXPECT_TRUE(panel->_levels[1].visual->IsActive());

    // The balance ends at exactly 0 after the $500 purchase, so 100 was left from before and a
    // price equal to the balance is accepted.
    wallet->Add(400);
    panel->_cashButton->Click();
    EXPECT_EQ(wallet->Cash(), 0);
    EXPECT_EQ(panel->_priceText->text, "MAX");
    // The label follows a change of language at once, with no frame or purchase in between.
    GameLocalization::SetLanguage(GameLanguage::Russian);
    EXPECT_EQ(panel->_levelText->text, "Уровень 3 (MAX)");
    wallet->Add(1e6);
    EXPECT_FALSE(panel->TryPurchaseForCash());
}

TEST_F(Treadmill, SavedLevelIsBroughtIntoTheList)
{
    // A stored level beyond either end is moved to the nearest one: 99 becomes level 3 of 3 and -2
    // becomes level 1.
    for (const auto& [stored, number] : {std::pair{99, 3}, std::pair{-2, 1}}) {
        TovaskSDK::Prefs().SetInt("treadmill_upgrade_level", stored, true);
        Restart();
        EXPECT_EQ(panel->CurrentLevelNumber(), number);
    }
}

} // namespace
