/*
 * Covers speed points from the pure formulas up to the shop window. The first tests call the
 * speed, price and reward rules directly. The later ones build a small interface, change the
 * wallet or the points, and check the texts, buttons and move speed that follow. Ads and timers
 * run on simulated time, with the time scale set to zero where game time and real time must be
 * told apart.
 */
#include "engine/core/time.hpp"
#include "player/speed/guard_speed_reward.hpp"
#include "player/speed/speed_ad_button.hpp"
#include "player/speed/speed_price_calculator.hpp"
#include "player/speed/speed_upgrade_panel.hpp"
#include "player/speed/speed_upgrade_slot.hpp"
#include "player/speed/speed_upgrade_trigger.hpp"
#include "services/text/game_localization.hpp"
#include "services/ui/widgets.hpp"
#include "tests/support/player_test.hpp"

namespace {

TEST(SpeedRules, LawGrowsWithThePointsAndStaysAFloat)
{
    EXPECT_EQ(SpeedManager::GetActualSpeedForPoints(20), 2.857143f);
    EXPECT_NEAR(SpeedManager::GetActualSpeedForPoints(10, 4), 3.523, 0.001);
    EXPECT_NEAR(SpeedManager::GetActualSpeedForPoints(2.5e6, 4), 34.34, 0.01);
    EXPECT_EQ(SpeedManager::GetActualSpeedForPoints(-1), 0);
    // The result is held at the largest float, because converting a double beyond that range is
    // undefined in C++.
    EXPECT_EQ(SpeedManager::GetActualSpeedForPoints(1e308), std::numeric_limits<float>::max());
}

TEST(SpeedRules, EachPointCostsMoreAndBulkIsDiscountedFromFiveAndFromTen)
{
    const std::pair<int, double> discounts[] = {{0, 1}, {1, 1}, {4, 1}, {5, 0.97}, {9, 0.97}, {10, 0.94}};
    for (const auto& [amount, discount] : discounts) {
        // The price is a geometric series: at 20 points the next one costs 233 and each further
        // one 1.164 times the one before. Five cost about 1615.1, and the discount brings that to
        // 1566.6. An amount of zero sums to nothing.
        const double series = 233 * (std::pow(1.164, amount) - 1) / 0.164;
        EXPECT_NEAR(SpeedPriceCalculator::GetTotalPrice(20, amount), series * discount, 1e-6) << amount;
    }
}

TEST(SpeedRules, GuardRewardClosesASmallGapAndIsAShareOtherwise)
{
    const struct {
        // At 900 against 1030 the gap is 130 and the reward 131, just enough to get ahead. Against
        // a much slower guard it is about a tenth of the player's points, as in 100 against 50.
        // The rows from 1000 points up give round tens, while 980 still gives 243. A reward of 0
        // means there is no offer to make.
        double player, guard, reward;
    } cases[] = {{100, 50, 10},     {100, 110, 11},    {100, 140, 15},   {1000, 1100, 110},
                 {1000, 1149, 150}, {1000, 1150, 160}, {900, 1030, 131}, {20, 20, 1},
                 {30, 30, 2},       {21, 25.2, 0},     {1234, 10, 120},  {980, 1222, 243}};
    for (const auto& [player, guard, reward] : cases)
        EXPECT_EQ(CalculateGuardSpeedReward(player, guard), reward) << player << " against " << guard;
}

class Speed : public PlayerTest {
protected:
    void BuildScene() override
    {
        const auto offer = UI::AddButton(UI::AddScreen("Screen"), "Offer", UI::Fill(), {.text = "+0"});
        speed->_guardSpeedRewardButton = offer.button;
        speed->_guardSpeedRewardAmountText = offer.text;
    }

    bool IsOfferUp() const { return speed->_guardSpeedRewardButton->Owner().IsActive(); }
};

TEST_F(Speed, LoadsTheOlderKeyOnlyWhenTheNewOneIsUnreadable)
{
    EXPECT_FALSE(TovaskSDK::Prefs().HasKey("speed_points_double"));
    TovaskSDK::Prefs().SetInt("speed_points", 35, true);
    // Only text that is no number at all falls back to the older key's 35. NaN does not, and
    // neither does 5, which is raised to the minimum of 20. Infinity is held at the largest
    // double.
    const std::pair<const char*, double> cases[] = {
        {"fast", 35}, {" 1.5e2 ", 150}, {"5", 20}, {"NaN", 20}, {"Infinity", std::numeric_limits<double>::max()}};
    for (const auto& [stored, points] : cases) {
        TovaskSDK::Prefs().SetString("speed_points_double", stored, true);
        Restart();
        EXPECT_EQ(speed->SpeedPoints(), points) << stored;
        EXPECT_EQ(player->MoveSpeed(), SpeedManager::GetActualSpeedForPoints(points)) << stored;
    }
}

TEST_F(Speed, ChangesOnlyForTheFullPriceOrAPositiveGain)
{
    std::vector<double> announced;
    speed->OnSpeedChanged.Subscribe(*speed, [&](double points) { announced.push_back(points); });
    // One cent below the 233 that the first point costs at 20 points.
    wallet->SetCash(232.99);
    EXPECT_FALSE(speed->TryAddSpeed(1));
    speed->AddSpeedPoints(0);
    speed->AddSpeedPoints(-3);

    wallet->SetCash(233);
    EXPECT_TRUE(speed->TryAddSpeed(1));
    EXPECT_EQ(wallet->Cash(), 0);
    // A single entry shows that the refused purchase and the zero and negative gains announced
    // nothing.
    EXPECT_EQ(announced, std::vector<double>{21});
    EXPECT_TRUE(log.Contains("speed_value=21"));
}

TEST_F(Speed, SlowModeCapsOnlyAPlayerWhoIsFaster)
{
    // At 20 points the player is slower than the cap of 7, so there is nothing to slow down and
    // the mode stays off.
    speed->ToggleSlowMode();
    EXPECT_FALSE(speed->IsSlowMode());

    speed->AddSpeedFree(1e5);
    speed->ToggleSlowMode();
    // Points gained in slow mode must not lift the cap; they show once it is switched off.
    speed->AddSpeedPoints(10);
    EXPECT_EQ(player->MoveSpeed(), 7);
    speed->ToggleSlowMode();
    EXPECT_EQ(player->MoveSpeed(), speed->ActualSpeed());
}

TEST_F(Speed, EveryOtherCatchMakesAnOfferThatLastsThreeRealSeconds)
{
    // Makes 21 points, the case whose reward against 25.2 is 0. That catch still uses the turn,
    // the next is passed over, and the third brings the offer.
    speed->AddSpeedFree(1);
    speed->ShowGuardSpeedRewardOffer(25.2);
    EXPECT_FALSE(IsOfferUp()) << "no fair offer, but the turn is used";
    speed->ShowGuardSpeedRewardOffer(500);
    EXPECT_FALSE(IsOfferUp());

    speed->ShowGuardSpeedRewardOffer(500);
    EXPECT_EQ(speed->_guardSpeedRewardAmountText->text, "+3");
    // The countdown must go on with game time stopped: still up after 2.9 s, gone after 3.1 s.
    Time::SetScale(0);
    Run(2.9);
    EXPECT_TRUE(IsOfferUp());
    Run(0.2);
    EXPECT_FALSE(IsOfferUp());
}

TEST_F(Speed, OfferPaysAfterTheAdHoweverLongThatTakes)
{
    ASSERT_TRUE(WaitForAd());
    speed->ShowGuardSpeedRewardOffer(500);
    speed->_guardSpeedRewardButton->Click();
    EXPECT_FALSE(IsOfferUp());
    // Far longer than the offer itself lasts. The click has already taken the offer, so its expiry
    // must not cancel the reward, and nothing is paid until the ad has been watched.
    Step(30);
    EXPECT_EQ(speed->SpeedPoints(), 20);
    WatchAd();
    EXPECT_EQ(speed->SpeedPoints(), 23);
}

class SpeedShop : public PlayerTest {
protected:
    void BuildScene() override
    {
        Object::Create("Shop").CreateChild("Spot", {10, 0, 0}).Add<SpeedUpgradeTrigger>();
        Object& screen = UI::AddScreen("Screen");
        panel = UI::AddRect(screen, "Window", UI::Fill()).Add<SpeedUpgradePanel>();

        const auto buy = UI::AddButton(panel->Owner(), "Buy", UI::Fill(), {.text = "$0"});
        row = buy.Owner().Add<SpeedUpgradeSlot>();
        row->_speedAmount = 5;
        row->_buyButton = buy.button;
        row->_buttonImage = buy.face;
        row->_priceText = buy.text;
        row->_newSpeedText = UI::AddText(buy.Owner(), "New", UI::Fill());
        // The panel works on the rows listed here, so a row must be complete before it is added.
        panel->_slots = {row};

        const auto free = UI::AddButton(screen, "Free", UI::Fill(), {.text = "0:00"});
        gift = free.Owner().Add<SpeedAdButton>();
        gift->_adButton = free.button;
        gift->_timerText = free.text;
    }

    // Moves the player and gives the trigger and the window half a second to react before looking.
    // The outcome also depends on earlier calls, since closing by hand is remembered.
    bool IsOpenAt(float x)
    {
        MovePlayerTo({x, 0, 0});
        Run(0.5);
        return panel->IsVisible();
    }

    Ref<SpeedUpgradePanel> panel;
    Ref<SpeedUpgradeSlot> row;
    Ref<SpeedAdButton> gift;
};

TEST_F(SpeedShop, IsOpenAtItsSpotUnlessClosedByHand)
{
    // The spot is at x = 10 with a reach of 3, so 6.9 is just outside and 7.1 just inside.
    EXPECT_FALSE(IsOpenAt(6.9f));
    EXPECT_TRUE(IsOpenAt(7.1f));
    panel->CloseManually();
    EXPECT_FALSE(IsOpenAt(9));
    // Leaving the spot is what clears the closing by hand; moving about within reach does not.
    EXPECT_FALSE(IsOpenAt(0));
    EXPECT_TRUE(IsOpenAt(9));
    EXPECT_FALSE(IsOpenAt(0));
    EXPECT_EQ(log.Count("first_speed_shop_open"), 1);
}

TEST_F(SpeedShop, RowFollowsTheWalletAndThePoints)
{
    // Five points cost about 1566.6, which is shortened to 1.57K and is more than the starting
    // 400.
    EXPECT_EQ(row->_priceText->text, "$1.57K");
    EXPECT_FALSE(row->_buyButton->interactable);

    wallet->SetCash(SpeedPriceCalculator::GetTotalPrice(20, 5));
    EXPECT_EQ(row->_buttonImage->color, row->_affordableColor);
    row->_buyButton->Click();
    EXPECT_EQ(wallet->Cash(), 0);
    // The row shows the points after the next purchase: 20 + 5 are now owned, and another 5 would
    // make 30.
    EXPECT_EQ(row->_newSpeedText->text, "30");
    EXPECT_EQ(row->_buttonImage->color, row->_unaffordableColor);
}

TEST_F(SpeedShop, PriceTooLongToWriteReadsMaxUnlessItCanBePaid)
{
    EXPECT_EQ(SpeedPriceCalculator::FormatPrice(9e23), "$900s");
    EXPECT_EQ(SpeedPriceCalculator::FormatPrice(1e24), "MAX");
    wallet->SetCash(1e24);
    // The same price is written out once the wallet can cover it, so a row that can be bought
    // never reads MAX.
    EXPECT_EQ(SpeedPriceCalculator::FormatPrice(1e24), "$1000s");

    // At 1.164 per point, ten thousand points multiply the price by about 10 to the 659th, far
    // beyond a double, so the purchase has to be refused.
    speed->AddSpeedFree(1e4);
    EXPECT_FALSE(speed->TryAddSpeed(1));
    GameLocalization::SetLanguage(GameLanguage::Ukrainian);
    EXPECT_EQ(row->_priceText->text, GameLocalization::Get("MAX"));
}

TEST_F(SpeedShop, FreeSpeedNeedsAWholeAdAndThenCoolsDownInGameTime)
{
    ASSERT_TRUE(WaitForAd());
    gift->_adButton->Click();
    SkipAd();
    EXPECT_EQ(speed->SpeedPoints(), 20);

    ASSERT_TRUE(WaitForAd());
    gift->_adButton->Click();
    WatchAd();
    EXPECT_EQ(speed->SpeedPoints(), 21);
    EXPECT_EQ(gift->_timerText->text, "5:00");

    Time::SetScale(0);
    // With game time stopped, even 400 s take nothing off the five minutes.
    Step(400);
    Time::SetScale(1);
    Step(290.5);
    // 300 - 290.5 leaves 9.5 s, shown with the fraction dropped.
    EXPECT_EQ(gift->_timerText->text, "0:09");
    EXPECT_FALSE(gift->_adButton->interactable);
    Step(10);
    EXPECT_TRUE(gift->_adButton->interactable);
}

} // namespace
