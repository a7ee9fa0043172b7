/*
 * Exercises the slots of a base: income, collecting, upgrading, selling, moving creatures and
 * buying more slots. Much of it is about what survives: a test changes the scene, calls Crash() to
 * start again from the stored text as it stands, and reads the slots once more. The expected sums
 * rest on the toy catalog's A earning 10 a payment at level 1 and on a starting cash of 400.
 */
#include "mubbles/base/base_upgrade_system.hpp"
#include "player/economy/rebirth_manager.hpp"
#include "services/interaction/interaction_panel.hpp"
#include "services/shared/saved.hpp"
#include "services/ui/widgets.hpp"
#include "tests/mubbles/toy_catalog_test.hpp"

namespace {

class Base : public ToyCatalogTest {
protected:
    void SetUp() override
    {
        ToyCatalogTest::SetUp();
        // A frame of no length lets the new objects start up without any income falling due.
        Step(0);
    }

    void BuildScene() override
    {
        ToyCatalogTest::BuildScene();
        expansion = base->Owner().Add<BaseUpgradeSystem>();
        expansion->playerBase = base;
        expansion->upgradeLevels = {{1000, Object::Create("Slot4").Add<BaseSlot>(), Object::Create("Floor")},
                                    {5000, Object::Create("Slot5").Add<BaseSlot>()}};
        const auto buy = UI::AddButton(UI::AddScreen("Screen"), "Buy", UI::Sized(Vec2(100)), {.text = "?"});
        expansion->purchaseButton = buy.button;
        expansion->priceText = buy.text;
    }

    // Counts from zero, so Slot(4) is Slot5, and at() throws while that slot has not been bought.
    BaseSlot& Slot(int index = 0) const { return *base->Slots().at(index); }

    /// Starts again on what is stored at this moment, as after a crash: nothing is saved on the way out.
    void Crash()
    {
        RestartWithStoredText(StoredText());
        Step(0);
    }

    Ref<BaseUpgradeSystem> expansion;
};

TEST_F(Base, PaysAtMostOnceAFrameAndOnlyCountsWhileOccupied)
{
    TovaskSDK::Prefs().SetInt(RebirthManager::SaveKeyRebirthCount, 2, true);
    TovaskSDK::Prefs().SetFloat(RebirthManager::SaveKeyMultiplier, 2, true);
    Object::Create("Rebirth").Add<RebirthManager>();
    base->incomeInterval = 0.125f;
    Step(0.1);
    Slot().SetMubble(Kind("A"), 0, 3);
    // Each level above the first multiplies income by 1.25 and cost by 1.5: 10 * 1.25 * 1.25 =
    // 15.625 and 10 * 1.5 * 1.5 = 22.5. The rebirth multiplier of 2 is not in this figure but
    // shows in the payments below.
    EXPECT_EQ(base->TotalIncomePerSecond(), 15.625);
    EXPECT_EQ(Slot().UpgradeCost(), 22.5);

    // The 0.1 seconds before the slot was filled must not count, or the first step would already
    // pay. Then 0.0625 + 0.3125 = 0.375 holds three intervals of 0.125, which are paid one a
    // frame, even in frames of no length.
    for (const auto& [seconds, payments] : {std::pair{0.0625, 0}, {0.3125, 1}, {0.0, 2}, {0.0, 3}, {0.0, 3}}) {
        Step(seconds);
        EXPECT_EQ(base->TotalAccumulatedMoney(), payments * 2 * 15.625);
    }
}

TEST_F(Base, ACreatureKeepsItsLevelFromSlotToSlot)
{
    carrier->PickUp(Kind("B"));
    MovePlayerTo(Slot().Owner().Position());
    Run(1);
    EXPECT_FALSE(InteractionPanel::Instance()->IsVisible()) << "a creature in transit cannot be placed";
    MovePlayerTo(BasePosition);
    Step();
    MovePlayerTo(Slot().Owner().Position());
    HoldPromptKey();
    ASSERT_EQ(Slot().CurrentMubble(), Kind("B"));
    EXPECT_EQ(Cells(), "...|..");

    wallet->SetCash(30);
    // The upgrades cost 10 and 15, which leaves 5 of the 30; a third would cost 22.5.
    EXPECT_TRUE(Slot().TryUpgrade() && Slot().TryUpgrade());
    EXPECT_FALSE(Slot().TryUpgrade());
    EXPECT_EQ(wallet->Cash(), 5);

    HoldPromptKey(Key::F);
    EXPECT_FALSE(Slot().IsOccupied() || carrier->IsCarrying());
    Crash();
    EXPECT_EQ(base->OccupiedSlotsCount(), 0);
    // The creature went back to the inventory and not into the hand, so it has to be selected
    // before it can be placed again.
    inventory->SelectSlot(0);
    MovePlayerTo(Slot(1).Owner().Position());
    HoldPromptKey();
    Crash();
    EXPECT_EQ(Slot(1).UpgradeLevel(), 3);
    EXPECT_EQ(Cells(), "...|..");
}

TEST_F(Base, AFullInventoryLeavesCreaturesWhereTheyAre)
{
    Give("AAAAA");
    Slot().SetMubble(Kind("B"), 7, 2);
    Slot().PickUpMubble();
    EXPECT_EQ(Slot().AccumulatedMoney(), 7);

    carrier->PickUp(Kind("R"));
    MovePlayerTo(BasePosition);
    Step();
    EXPECT_TRUE(carrier->IsTransitCarrying());
    inventory->RemoveAt(0);
    Step();
    EXPECT_EQ(Cells(), "AAA|RA");
}

TEST_F(Base, APileIsPaidOncePerEntryAndNeverTwice)
{
    Slot().SetMubble(Kind("A"), 125.5);
    // Stores the pile first, so that a payout which failed to clear the stored copy would be paid
    // again after the crash.
    base->Save();
    MovePlayerTo(Slot().CollectZoneCenter());
    Run(2.5);
    EXPECT_EQ(wallet->Cash(), 525.5);
    // Two payments of 10 that came after the entry. They wait for the next one, and the crash
    // loses them because they were not yet saved.
    EXPECT_EQ(Slot().AccumulatedMoney(), 20);

    Crash();
    EXPECT_EQ(wallet->Cash(), 525.5);
    EXPECT_EQ(Slot().AccumulatedMoney(), 0);

    Run(1.5);
    host.Send(AppNotice::Paused);
    Step();
    EXPECT_EQ(Saved::Double("base_slot_Slot1_money"), 10);
}

TEST_F(Base, SteppingInBeforeThereIsAPileUsesUpTheEntry)
{
    Slot().SetMubble(Kind("A"));
    MovePlayerTo(Slot().CollectZoneCenter());
    Run(1.5);
    EXPECT_EQ(Slot().AccumulatedMoney(), 10);

    MovePlayerTo(Slot().CollectZoneCenter() + WorldForward * 5.0f);
    Step();
    MovePlayerTo(Slot().CollectZoneCenter());
    Step();
    EXPECT_EQ(Slot().AccumulatedMoney(), 0);
}

TEST_F(Base, ASaleIsPaidAndSavedAtOnce)
{
    Slot().SetMubble(Kind("B"), 99, 5);
    base->Save();
    Slot().OnInteractionCompleted();
    // Repeats while the sold creature is still in the slot: none may pay again or take it back.
    Slot().OnInteractionCompleted();
    Slot().PickUpMubble();
    EXPECT_EQ(Slot().CollectMoney(), 0);
    Step();
    ASSERT_TRUE(Slot().IsOccupied()) << "it is still shrinking";

    Crash();
    EXPECT_EQ(wallet->Cash(), 700);
    EXPECT_FALSE(Slot().IsOccupied());
    EXPECT_EQ(Cells(), "...|..");
}

TEST_F(Base, ADamagedValueCostsOnlyItself)
{
    auto& prefs = TovaskSDK::Prefs();
    prefs.SetString("base_slot_Slot1", "A", true);
    prefs.SetString("base_slot_Slot1_money", "NaN", true);
    prefs.SetInt("base_slot_Slot1_level", -3, true);
    prefs.SetString("base_slot_Slot2", "Extinct", true);
    prefs.SetInt("base_upgrade_level", -2, true);
    Crash();
    EXPECT_EQ(base->GetOccupiedMubbles(), std::vector{Kind("A")});
    EXPECT_EQ(Slot().AccumulatedMoney(), 0);
    EXPECT_EQ(Slot().UpgradeLevel(), 1);
    // A stored level of -2 counts as 0, so the first price is asked; the 99 below is cut to the
    // two levels there are.
    EXPECT_EQ(expansion->NextLevelPrice(), 1000);

    TovaskSDK::Prefs().SetInt("base_upgrade_level", 99, true);
    Crash();
    EXPECT_EQ(expansion->CurrentLevel(), 2);
}

TEST_F(Base, MigratesIndexedSlotsOnceAndKeepsWhatIsNamed)
{
    // The texts are "A", "125.5", "B", "C" and "R".
    RestartWithStoredText(R"({"base_upgrade_level":1, "base_slot_0":"QQ==", "base_slot_0_money":"MTI1LjU=",
                              "base_slot_1":"Qg==", "base_slot_Slot2":"Qw==", "base_slot_3":"Ug=="})");
    Step(0);
    // Index 0 becomes Slot1 and index 3 Slot4, which is open because the stored upgrade level is
    // 1. Index 1 would be Slot2, but the named entry C holds that place, so B is dropped.
    EXPECT_EQ(base->GetOccupiedMubbles(), (std::vector{Kind("A"), Kind("C"), Kind("R")}));
    EXPECT_EQ(Slot().AccumulatedMoney(), 125.5);
    EXPECT_EQ(Saved::String("base_slot_0") + Saved::String("base_slot_1"), "");
    EXPECT_EQ(Saved::String("base_slot_0_money"), "0");

    base->ClearSaves();
    TovaskSDK::Prefs().SetString("base_slot_0", "B", true);
    // An indexed entry that turns up after the migration is left alone, even once ClearSaves() has
    // run.
    Crash();
    EXPECT_EQ(base->OccupiedSlotsCount(), 0);
}

TEST_F(Base, BoughtSlotsOpenInOrderAndComeBackFilled)
{
    const auto floorIsOpen = [this] { return expansion->upgradeLevels[0].floor->IsActive(); };
    EXPECT_FALSE(floorIsOpen() || expansion->TryPurchaseNextLevel());
    wallet->SetCash(6000);
    expansion->purchaseButton->Click();
    EXPECT_TRUE(floorIsOpen());
    EXPECT_EQ(expansion->priceText->text, "$5K");
    expansion->purchaseButton->Click();
    EXPECT_EQ(wallet->Cash(), 0);
    Slot(4).SetMubble(Kind("R"), 0, 42);

    Restart();
    Step(0);
    EXPECT_EQ(Slot(4).UpgradeLevel(), 42);
    EXPECT_EQ(expansion->priceText->text, "MAX");
    EXPECT_FALSE(expansion->purchaseButton->interactable);

    expansion->ResetProgress();
    EXPECT_EQ(base->TotalSlotsCount(), 3);
    EXPECT_FALSE(floorIsOpen());
}

} // namespace
