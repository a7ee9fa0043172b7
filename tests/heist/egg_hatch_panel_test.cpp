/*
 * Checks the on-screen list of planted eggs: how it is built, its order and timers, its ad button
 * and the tutorial's hints. The fixture sets up two canvases and an event system, and the panel
 * comes from a callback held in afterScene. Tests plant eggs, move the host's clock and read the
 * rows back in order. After eggs come or go the rows are fetched anew, since an index may then
 * stand for another egg.
 */
#include "engine/ui/event_system.hpp"
#include "heist/eggs/egg_hatch_panel.hpp"
#include "heist/eggs/egg_hatch_row.hpp"
#include "services/shared/egg_tutorial_progress.hpp"
#include "services/ui/widgets.hpp"
#include "tests/heist/egg_test.hpp"

namespace {

class FakeTutorial final : public Component, public IEggTutorialProgress {
public:
    Ref<PlacedEgg> firstEgg;

    bool IsCompleted() const override { return false; }
    // Compares by address, so a second egg of the same kind and wait is not taken for the
    // tutorial's.
    bool IsFirstHatchEgg(const InteractionTrigger* egg) const override { return egg == firstEgg.Get(); }

private:
    void Wake() override { Announce(); }
};

/// On the list that is built in code.
class HatchList : public EggTest {
protected:
    // The panel needs a canvas to hang on, so it is made from afterScene and not in BuildScene.
    HatchList() { application.afterScene.emplace_back(EggHatchPanel::EnsureRuntimePanel); }

    void BuildScene() override
    {
        EggTest::BuildScene();
        Object::Create("EventSystem").Add<EventSystem>();
        UI::AddScreen("HudCanvas");
        UI::AddScreen("MenuCanvas");
    }

    static EggHatchPanel& List() { return *Scene::Find<EggHatchPanel>(); }
    static std::vector<EggHatchRow*> Rows() { return List().content->GetAllInChildren<EggHatchRow>(); }

    static std::vector<PlacedEgg*> Listed()
    {
        std::vector<PlacedEgg*> eggs;
        std::ranges::transform(Rows(), std::back_inserter(eggs), &EggHatchRow::Egg);
        return eggs;
    }

    void Click(const Button& button)
    {
        Step(0);
        Tap(button.Owner().Get<RectTransform>()->CenterOnScreen().value());
    }
};

TEST_F(HatchList, IsBuiltOnceOnTheMenuCanvasAndNotAtAllWithoutACanvas)
{
    // afterScene has already made one, so this second call must find it and add nothing.
    EggHatchPanel::EnsureRuntimePanel();
    ASSERT_EQ(Scene::FindAll<EggHatchPanel>().size(), 1u);
    EXPECT_EQ(List().Owner().Path(), "MenuCanvas/EggHatchUI");
    EXPECT_FALSE(List().IsOpen());
    Click(*List().openButton);
    EXPECT_TRUE(List().IsOpen());
    Click(*List().closeButton);
    EXPECT_FALSE(List().IsOpen());

    LoadScene([] {});
    EggHatchPanel::EnsureRuntimePanel();
    EXPECT_EQ(Scene::Find<EggHatchPanel>(), nullptr);
}

TEST_F(HatchList, ListsTheSoonestFirstAndOpensAReadyEgg)
{
    PlacedEgg& slow = Plant(3725);
    PlacedEgg& first = Plant(65);
    PlacedEgg& second = Plant(65);
    Step(0);
    EXPECT_FALSE(List().readyIndicator->IsActive());
    List().Open();
    // The two 65-second eggs tie, and the tie keeps the order of planting.
    EXPECT_EQ(Listed(), (std::vector{&first, &second, &slow}));
    EXPECT_EQ(Rows()[0]->timerText->text, "01:05");
    EXPECT_EQ(Rows()[2]->timerText->text, "01:02:05");
    EXPECT_FALSE(Rows()[0]->openButton->Owner().IsActive());

    // Both short waits end here. Opening the first takes its row out at once, while the second
    // stays ready and keeps the indicator lit.
    host.AdvanceClock(65);
    Click(*Rows()[0]->openButton);
    EXPECT_TRUE(first.IsOpening());
    EXPECT_EQ(Listed(), (std::vector{&second, &slow}));
    EXPECT_TRUE(List().readyIndicator->IsActive());

    for (int i = 0; i < 9; ++i)
        Plant(9000);
    EXPECT_EQ(Rows().size(), 11u);
    EXPECT_EQ(Rows().back()->Owner().Name(), "EggHatchRow_11");
}

TEST_F(HatchList, AnAdTakesOffWhatItsButtonSaysOnTopOfTheTimeItRan)
{
    // Below 240 seconds the ad takes off the whole wait, up to 719 it takes 4 minutes, up to 1440
    // it takes 6, and above that 10. The amount is fixed before the ad runs: 720 loses 6 minutes
    // although only 690 seconds are left afterwards, so 720 - 30 - 360 = 330.
    const struct {
        int wait;
        const char* label;
        int left;
    } cases[] = {{239, "Open Now", 0}, {240, "-4 m", 0},     {719, "-4 m", 449},
                 {720, "-6 m", 330},   {1440, "-6 m", 1050}, {1441, "-10 m", 811}};
    for (const auto& c : cases) {
        ASSERT_TRUE(WaitForAd());
        host.now = std::chrono::ceil<std::chrono::seconds>(host.now);
        PlacedEgg& egg = Plant(c.wait);
        List().Open();
        EXPECT_EQ(Rows()[0]->skipTimeText->text, c.label);
        Click(*Rows()[0]->skipTime);
        host.AdvanceClock(30);
        WatchAd();
        EXPECT_EQ(egg.RemainingSeconds(), c.left) << c.wait;
        // Clears the list for the next case. The egg of 719 would otherwise stay with 449 seconds
        // left and stand above the next one, which waits 720.
        Pen().OpenPlacedEgg(egg);
    }
}

TEST_F(HatchList, AnAdThatIsSkippedOrOutlivesItsEggDoesNothing)
{
    PlacedEgg& egg = Plant(100);
    PlacedEgg& next = Plant(200);
    List().Open();
    ASSERT_TRUE(WaitForAd());
    Rows()[0]->SkipHatchTime();
    SkipAd();
    EXPECT_FALSE(egg.IsReady());

    ASSERT_TRUE(WaitForAd());
    // The egg is opened while its ad still runs, which leaves the next one in the first row. At
    // 200 seconds that one is in the Open Now range, so a reward paid to the row and not to the
    // egg would make it ready at once.
    Rows()[0]->SkipHatchTime();
    Pen().OpenPlacedEgg(egg);
    Step();
    WatchAd();
    EXPECT_FALSE(next.IsReady());
}

TEST_F(HatchList, TheTutorialsEggHasNoAdAndGetsItsFingerWhenReady)
{
    PlacedEgg& egg = Plant(50);
    Plant(100);
    Object::Create("Tutorial").Add<FakeTutorial>().firstEgg = egg;
    for (EggHatchRow* row : Rows())
        row->tutorialFinger = row->Owner().CreateChild("Finger");
    // The egg still has 50 seconds to go, so being the target does not yet show the finger.
    List().SetTutorialRowTarget(&egg);
    EXPECT_FALSE(Rows()[0]->tutorialFinger->IsActiveSelf());

    // The rows wake only now, and must not forget the finger when they do.
    host.AdvanceClock(50);
    List().Open();
    EXPECT_TRUE(Rows()[0]->tutorialFinger->IsActive());
    EXPECT_FALSE(Rows()[1]->tutorialFinger->IsActive());
    List().ClearTutorialHints();
    EXPECT_FALSE(Rows()[0]->tutorialFinger->IsActive());

    host.AdvanceClock(-50);
    ASSERT_TRUE(WaitForAd());
    Step();
    EXPECT_FALSE(Rows()[0]->skipTime->Owner().IsActive());
    EXPECT_TRUE(Rows()[1]->skipTime->Owner().IsActive());
    // Called past the hidden button, the method must refuse by itself and leave the loaded ad
    // without a reward.
    Rows()[0]->SkipHatchTime();
    EXPECT_FALSE(ads->loaded.back()->reward);
}

} // namespace
