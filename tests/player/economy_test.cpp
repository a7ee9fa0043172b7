/*
 * Checks how money and rebirths change, and what of them survives a restart. The tests write
 * preferences or call the managers, restart the scene, and compare the loaded values with what is
 * stored afterwards. Damaged values are expected to be repaired in storage too, not just in
 * memory. The window test covers the timing of opening and closing.
 */
#include "engine/ui/slider.hpp"
#include "player/economy/rebirth_manager.hpp"
#include "services/ui/widgets.hpp"
#include "tests/support/player_test.hpp"

namespace {

using Wallet = PlayerTest;

TEST_F(Wallet, SpendsNoMoreThanItHoldsAndSavesBeforeItAnnounces)
{
    std::vector<std::string> savedWhenAnnounced;
    // Reading the preference inside the callback captures what was stored at the moment of the
    // announcement. Saving later would put the old balance in the list.
    wallet->OnCashChanged.Subscribe(*wallet,
                                    [&] { savedWhenAnnounced.push_back(TovaskSDK::Prefs().GetString("cash", "")); });

    EXPECT_FALSE(wallet->TrySpend(400.01));
    // Comparisons with NaN are false, so a plain test for too large an amount would let it
    // through.
    EXPECT_FALSE(wallet->TrySpend(std::nan("")));
    EXPECT_TRUE(wallet->TrySpend(400));
    wallet->Add(0.1);
    // Two entries prove that the refused payments announced nothing. The 17 digits are what lets
    // 0.1 read back as exactly the same double.
    EXPECT_EQ(savedWhenAnnounced, (std::vector<std::string>{"0", "0.10000000000000001"}));

    Restart();
    EXPECT_EQ(wallet->Cash(), 0.1);
}

TEST_F(Wallet, ReplacesAnUnreadableBalanceWithTheStartingOne)
{
    const struct {
        const char* stored;
        // Text that can be read stays as it was written, even with spaces and a thousands comma.
        // Unreadable text and NaN are overwritten with the starting 400.
        double cash;
        const char* storedAfterLoading;
    } cases[] = {{"1e3", 1000, "1e3"}, {" 1,250.5 ", 1250.5, " 1,250.5 "}, {"plenty", 400, "400"}, {"NaN", 400, "400"}};
    for (const auto& [stored, cash, storedAfterLoading] : cases) {
        TovaskSDK::Prefs().SetString("cash", stored, true);
        Restart();
        EXPECT_EQ(wallet->Cash(), cash) << stored;
        EXPECT_EQ(TovaskSDK::Prefs().GetString("cash", ""), storedAfterLoading);
    }
}

class Rebirth : public PlayerTest {
protected:
    void BuildScene() override
    {
        rebirth = Object::Create("Rebirth").Add<RebirthManager>();
        Object& window = UI::AddRect(UI::AddScreen("Screen"), "Window", UI::Fill());
        rebirth->_panelRoot = window;
        rebirth->_rebirthButton = window.Add<Button>();
        rebirth->_speedSlider = window.Add<Slider>();
        rebirth->_speedProgressText = UI::AddText(window, "Progress", UI::Fill());
        rebirth->_nextMultiplierText = UI::AddText(window, "Next", UI::Fill());
    }

    Ref<RebirthManager> rebirth;
};

TEST_F(Rebirth, TradesExactlyEnoughPointsForALastingMultiplier)
{
    // The player starts with 20 points, so this leaves them one short of the price of 40.
    speed->AddSpeedFree(19);
    rebirth->TryRebirth();
    EXPECT_TRUE(log.Contains("Недостаточно скорости: 39/40"));

    speed->AddSpeedFree(1);
    rebirth->ShowPanel();
    EXPECT_EQ(rebirth->_nextMultiplierText->text, "1.5x");
    rebirth->_rebirthButton->Click();
    // The next rebirth costs 50, so the remaining 20 points fill 0.4 of the slider and the button
    // goes off.
    EXPECT_EQ(rebirth->_speedProgressText->text, "20/50");
    EXPECT_EQ(rebirth->_nextMultiplierText->text, "2x");
    EXPECT_FLOAT_EQ(rebirth->_speedSlider->Value(), 0.4f);
    EXPECT_FALSE(rebirth->_rebirthButton->interactable);

    Restart();
    EXPECT_EQ(speed->SpeedPoints(), 20);
    EXPECT_EQ(rebirth->ApplyMultiplier(3.0), 4.5);
    // Whole amounts round halves to the even neighbour: 4.5 becomes 4, while 5 * 1.5 = 7.5 becomes
    // 8. The double overload above keeps the fraction.
    EXPECT_EQ(rebirth->ApplyMultiplier(3), 4);
    EXPECT_EQ(rebirth->ApplyMultiplier(5), 8);
}

TEST_F(Rebirth, RepairsAMultiplierThatStraysFromTheCountAndACountThatIsDamaged)
{
    constexpr int Damaged = std::numeric_limits<int>::max();
    const struct {
        int count;
        float stored;
        int loadedCount;
        // Each rebirth adds 0.5 to 1, so a count of 3 means 2.5, and a tiny drift such as 2.505 is
        // left alone. A damaged count is worked back from the multiplier: (9 - 1) / 0.5 = 16. 9.2
        // matches no whole count and 1e30 no plausible one, so both start over.
        float loaded;
    } cases[] = {{3, 1, 3, 2.5f},     {3, 2.505f, 3, 2.505f}, {-4, -1, 0, 1},
                 {Damaged, 9, 16, 9}, {Damaged, 9.2f, 0, 1},  {Damaged, 1e30f, 0, 1}};
    for (const auto& [count, stored, loadedCount, loaded] : cases) {
        TovaskSDK::Prefs().SetInt("rebirth_count", count, true);
        TovaskSDK::Prefs().SetFloat("rebirth_multiplier", stored, true);
        Restart();
        EXPECT_EQ(rebirth->RebirthCount(), loadedCount) << count << " " << stored;
        EXPECT_EQ(rebirth->IncomeMultiplier(), loaded) << count << " " << stored;
        EXPECT_EQ(TovaskSDK::Prefs().GetFloat("rebirth_multiplier", 0), loaded) << count << " " << stored;
    }

    TovaskSDK::Prefs().SetString("rebirth_count", "three", true);
    TovaskSDK::Prefs().SetFloat("rebirth_multiplier", 2.5f, true);
    Restart();
    EXPECT_EQ(rebirth->RebirthCount(), 3);
    EXPECT_EQ(rebirth->IncomeMultiplier(), 2.5f);
}

TEST_F(Rebirth, WindowCannotBeOpenedAgainUntilItHasClosed)
{
    const Object& window = *rebirth->_panelRoot;
    EXPECT_FALSE(window.IsActive());
    rebirth->ShowPanel();
    Run(0.4);
    rebirth->HidePanel();
    // Asked for while the window is still closing, this is ignored and the closing runs to its
    // end.
    rebirth->ShowPanel();
    Run(0.4);
    EXPECT_FALSE(window.IsActive());

    rebirth->ShowPanel();
    Run(0.4);
    EXPECT_TRUE(window.IsActive());
    EXPECT_EQ(window.LocalScale(), Vec3(1));
}

} // namespace
