/*
 * Exercises fusion from end to end in a small scene: a rules object with the upgrade table, one
 * machine with a deposit zone, and a panel with one slot cell and two result items. Ingredients
 * reach the machine directly or through the zone, and a result comes out as a pickup in the scene.
 * Progress and pity live in the prefs, so several tests write keys there, restart, and look at
 * what the new scene makes of them. Step, Run and the host's clock move time on.
 */
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "mubbles/catalog/mubble_pickup.hpp"
#include "mubbles/fusion/fuse_machine.hpp"
#include "mubbles/fusion/fuse_manager.hpp"
#include "mubbles/fusion/fuse_panel.hpp"
#include "mubbles/fusion/fuse_slot_ui.hpp"
#include "mubbles/fusion/fuse_spots.hpp"
#include "mubbles/fusion/fusion_result_item_ui.hpp"
#include "mubbles/lucky_blocks/lucky_block_manager.hpp"
#include "services/shared/saved.hpp"
#include "tests/support/mubble_test.hpp"

using namespace std::chrono_literals;

namespace {

constexpr Vec3 DepositPosition{0, 0, 20};

/// Only the Common and Legendary tiers have a row.
class Fusion : public MubbleTest {
protected:
    void BuildScene() override
    {
        MubbleTest::BuildScene();
        Object::Create("Store").Add<LuckyBlockManager>();
        rules = Object::Create("Rules").Add<FuseManager>();
        // A failed roll gives the third column, or the second where the third is null; a
        // successful one gives the fourth. Common therefore yields Nubbin or Drizzo, and Legendary
        // yields Lootle.
        rules->_fusionConfigs = {{MubbleRarity::Common, Kind("Blip"), Kind("Nubbin"), Kind("Drizzo")},
                                 {MubbleRarity::Legendary, Kind("Lootle"), nullptr, nullptr}};

        machine = Object::Create("Machine").Add<FuseMachine>();
        machine->_worldTimerTexts = {AddPart<Text>(machine->Owner())};
        machine->Owner().CreateChild("Deposit", DepositPosition).Add<FuseDepositZone>()._machine = machine;

        panel = Object::Create("Panel").Add<FusePanel>();
        panel->_fuseButton = AddPart<Button>(panel->Owner());
        panel->_timerText = AddPart<Text>(panel->Owner());
        cell = AddPart<FuseSlotUI>(panel->Owner());
        cell->_returnButton = AddPart<Image>(cell->Owner()).Owner().Add<Button>();
        // The cell chooses its own colour.
        cell->_normalColor = Colors::Cyan;
        panel->_inputSlots = {cell};
        for (int i = 0; i < 2; ++i) {
            FusionResultItemUI& item = AddPart<FusionResultItemUI>(panel->Owner());
            item._probabilityText = AddPart<Text>(item.Owner());
            panel->_resultItems.emplace_back(item);
        }
    }

    template <typename T>
    static T& AddPart(Object& parent)
    {
        return parent.CreateChild("Part").Add<T>();
    }

    // The restart builds the scene again, so the fixture's references lead to new objects
    // afterwards, and one frame lets the machine act on what it loaded.
    void Reopen()
    {
        Restart();
        Step();
    }

    void Fill(std::string_view name)
    {
        while (machine->TryAddIngredient(Kind(name))) {
        }
    }

    void Fuse(std::string_view name)
    {
        Fill(name);
        machine->StartFusion();
    }

    std::string ShownChances() const
    {
        std::string chances;
        for (const FusionResultItemUI* item : panel->_resultItems)
            chances += item->Owner().IsActive() ? item->_probabilityText->text : "-";
        return chances;
    }

    static std::string Result()
    {
        const MubblePickup* pickup = Scene::Find<MubblePickup>();
        return pickup ? pickup->Data()->mubbleName : "";
    }

    Ref<FuseManager> rules;
    Ref<FuseMachine> machine;
    Ref<FusePanel> panel;
    Ref<FuseSlotUI> cell;
};

} // namespace

TEST_F(Fusion, OddsAndDurationsFollowTheInputsAndThePity)
{
    // The expected average is the base-2 logarithm of the mean of 2 to the power of each rarity,
    // so high tiers weigh more. For {2, 2, 2, 3} that is log2((4 + 4 + 4 + 8) / 4) = log2(5),
    // about 2.32, and for {0, 0, 0, 8} it is log2(64.75), about 6.02, where a plain mean would
    // give 2.
    const struct {
        int rarities[4], pity;
        float average, chance;
        std::chrono::minutes duration;
    } cases[] = {
        {{0, 0, 0, 0}, 0, 0.00f, 55.0f, 1min},   {{0, 0, 0, 0}, 10, 0.00f, 99.0f, 1min},
        {{0, 0, 1, 1}, 0, 0.58f, 78.7f, 1min},   {{2, 2, 2, 3}, 0, 2.32f, 63.1f, 4min},
        {{2, 2, 2, 3}, 3, 2.32f, 73.7f, 4min},   {{1, 1, 1, 2}, 9, 1.32f, 96.4f, 2min},
        {{3, 3, 4, 4}, 2, 3.58f, 78.7f, 8min},   {{0, 0, 0, 8}, 0, 6.02f, 31.1f, 90min},
        {{7, 7, 7, 7}, 0, 7.00f, 25.0f, 120min}, {{8, 8, 8, 8}, 12, 8.00f, 0.0f, 1min},
        {{4, 4, 4, 4}, 0, 4.00f, 38.0f, 25min},  {{5, 5, 5, 5}, -7, 5.00f, 35.0f, 50min},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        // Pity belongs to the whole tier at or below the average, so 2.32 uses FusePity_2. It is
        // written before Reopen so that the new scene starts with it.
        TovaskSDK::Prefs().SetInt(fmt::format("FusePity_{}", FloorToInt(each.average)), each.pity, true);
        Reopen();
        for (int i = 0; i < FuseMachine::SlotCount; ++i) {
            // From the second case on, the previous ingredients have survived the restart, and a
            // full machine would refuse new ones. Emptying slot i just before adding makes room
            // for exactly one.
            machine->RemoveIngredient(i);
            machine->TryAddIngredient(Catalog().GetRandom(static_cast<MubbleRarity>(each.rarities[i])));
        }
        const float average = FuseManager::CalculateAverageRarity(machine->Slots());
        EXPECT_NEAR(average, each.average, 0.005f);
        EXPECT_NEAR(rules->GetDynamicUpgradeChance(average), each.chance, 0.05f);
        EXPECT_EQ(machine->GetEstimatedDuration(), each.duration);
    }
}

TEST_F(Fusion, RollsAtTheStatedOddsAndSavesThePity)
{
    const MubbleData* commons[] = {Kind("Blip")};
    int firstTries = 0;
    int firstTryUpgrades = 0;
    for (int i = 0; i < 3000; ++i) {
        const int pity = rules->GetPityCount(MubbleRarity::Common);
        const MubbleData* result = rules->DetermineFusionResult(commons);
        const bool upgraded = result == Kind("Drizzo");
        ASSERT_TRUE(upgraded || result == Kind("Nubbin"));
        ASSERT_EQ(Saved::Int("FusePity_0", -1), upgraded ? 0 : pity + 1);
        // Only rolls made at a pity of 0 are counted, since earlier failures raise the chance
        // above the stated 55 percent.
        firstTries += pity == 0;
        firstTryUpgrades += pity == 0 && upgraded;
    }
    EXPECT_NEAR(100.0 * firstTryUpgrades / firstTries, 55, 3);

    // A row without a next tier always fails, to its weak drop if it has no other; a tier without a row counts nothing.
    EXPECT_EQ(rules->DetermineFusionResult(std::array{Kind("Gumbrel")}), Kind("Lootle"));
    EXPECT_EQ(rules->GetPityCount(MubbleRarity::Legendary), 1);
    EXPECT_FALSE(rules->DetermineFusionResult(std::array{Kind("Donuzz")}));
    EXPECT_EQ(rules->GetPityCount(MubbleRarity::Epic), 0);
}

TEST_F(Fusion, HonoursAHandWrittenEndTime)
{
    const auto resumeWith = [&](std::string_view endTime) {
        IPrefs& prefs = TovaskSDK::Prefs();
        prefs.SetInt("Machine_1_IsFusing", 1, true);
        prefs.SetString("Machine_1_EndTime", endTime, true);
        prefs.SetString("Machine_1_Result", "Orbo", true);
        Reopen();
    };

    // 2030-06-15 13:30:00 UTC is 640,433,574,000,000,000 ticks, to which bit 62 is added.
    host.now = std::chrono::sys_days(2030y / 6 / 15) + 12h - 500ms;
    // The ticks are in UTC. Taken as local time at +5 h, the end would be 08:30 UTC and already
    // past.
    host.utcOffset = 5h;
    resumeWith(" +5252119592427387904 ");
    EXPECT_EQ(machine->_worldTimerTexts[0]->text, "01:30:00");
    machine->ReduceFusionTime(1s);
    // The value is written back without the blanks and the sign, and 10,000,000 ticks lower, which
    // is one second at 100 ns a tick. Bit 62 is still set.
    EXPECT_EQ(Saved::String("Machine_1_EndTime"), "5252119592417387904");

    // After the reduction about 5399.5 s were left. Taking off 5398 leaves roughly 1.5 s, so the
    // next frame must not finish the fusion and the two seconds after it must.
    host.AdvanceClock(5398);
    Step();
    EXPECT_EQ(Result(), "");
    Run(2);
    EXPECT_EQ(Result(), "Orbo");
    EXPECT_FALSE(machine->_worldTimerTexts[0]->Owner().IsActive());

    resumeWith("tomorrow");
    EXPECT_EQ(Result(), "Orbo");
    // Unlike "tomorrow", -1 is a number. Its low 62 bits are all set, which as ticks lies
    // thousands of years ahead.
    resumeWith("-1");
    EXPECT_TRUE(machine->IsFusing());
}

TEST_F(Fusion, WithoutAResultKeepsItsIngredientsAcrossARestart)
{
    // An earlier fusion leaves its result's name in the save.
    Step();
    Fuse("Gumbrel");
    machine->ReduceFusionTime(1h);
    EXPECT_EQ(Result(), "Lootle");
    EXPECT_TRUE(machine->IsEmpty());

    // Epic has no row, so this fusion has no result. The name Lootle, saved by the first fusion,
    // must not be handed out in its place.
    Fuse("Donuzz");
    EXPECT_FALSE(machine->RemoveIngredient(0));
    host.AdvanceClock(8 * 60);
    Reopen();
    EXPECT_EQ(Result(), "");
    EXPECT_FALSE(machine->IsFusing());
    Reopen();
    EXPECT_TRUE(machine->IsFull());
    EXPECT_EQ(machine->RemoveIngredient(3), Kind("Donuzz"));
}

TEST_F(Fusion, TheDepositZoneTakesFromTheHandsUntilTheMachineIsFull)
{
    MovePlayerTo(DepositPosition);
    for (int i = 0; i < 3; ++i) {
        carrier->PickUp(Kind("Blip"));
        Step();
    }
    // TryAdd returns the cell it filled, and selecting that cell puts the creature in the hands,
    // so a stored creature is deposited too and leaves its cell.
    inventory->SelectSlot(inventory->TryAdd(Kind("Pebbo"), 4));
    Step();
    EXPECT_EQ(machine->GetSlot(3), Kind("Pebbo"));
    EXPECT_TRUE(inventory->IsEmpty(0));

    carrier->PickUp(Kind("Tuffet"));
    Step();
    EXPECT_EQ(carrier->CurrentMubble(), Kind("Tuffet"));
}

TEST_F(Fusion, ThePanelPreviewsAndHandsBackOnlyWhatTheHandsCanTake)
{
    Step();
    EXPECT_EQ(ShownChances(), "--");
    panel->Show(*machine);
    EXPECT_EQ(ShownChances(), "--");
    EXPECT_FALSE(panel->_timerText->Owner().IsActive());

    machine->TryAddIngredient(Kind("Blip"));
    EXPECT_EQ(ShownChances(), "45%55%");
    EXPECT_EQ(panel->_timerText->text, "00:01:00");
    EXPECT_FALSE(panel->_fuseButton->interactable);
    cell->_returnButton->Click();
    EXPECT_EQ(carrier->CurrentMubble(), Kind("Blip"));

    Fill("Gumbrel");
    EXPECT_EQ(ShownChances(), "62%-");
    FillInventory();
    // The hands still hold Blip and the inventory is full, so the cell refuses: it flashes red and
    // is back at its own colour within half a second.
    cell->_returnButton->Click();
    const Image& face = *cell->_returnButton->Owner().Get<Image>();
    Run(0.2);
    EXPECT_GT(face.color.r, 0.95f);
    Run(0.3);
    EXPECT_EQ(face.color.ToHex(), "4BF324");
    EXPECT_TRUE(machine->IsFull());

    // While fusing the button stays as it was, and a press does nothing.
    machine->StartFusion();
    EXPECT_TRUE(cell->_returnButton->interactable);
    cell->_returnButton->Click();
    EXPECT_TRUE(machine->IsFull());
}

TEST_F(Fusion, TheSpeedUpGoesToTheMachineItWasAskedFor)
{
    ASSERT_TRUE(WaitForAd());
    Fill("Gumbrel");
    panel->Show(*machine);
    panel->_fuseButton->Click();
    Run(1.5);
    EXPECT_EQ(panel->_timerText->text, "00:24:58");

    // During a fusion the same button asks for an ad. The panel is hidden before the reward
    // arrives, so the 15 minutes must go to the machine noted at the click, from 24:58 down to
    // 09:58.
    panel->_fuseButton->Click();
    panel->Hide();
    WatchAd();
    panel->Show(*machine);
    EXPECT_EQ(panel->_timerText->text, "00:09:58");

    ASSERT_TRUE(WaitForAd());
    panel->_fuseButton->Click();
    WatchAd();
    EXPECT_EQ(Result(), "Lootle");
    EXPECT_EQ(ShownChances(), "--");
    EXPECT_FALSE(panel->_fuseButton->interactable);
}
