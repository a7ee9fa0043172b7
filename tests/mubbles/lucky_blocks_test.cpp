/*
 * Covers lucky blocks from the key press to the prize on the ground. The opener chooses a prize by
 * the rigged first drop, then by the pity counters, then by weight, and plays a show; the store's
 * count, counters and pending prizes change once the show has ended. The store keeps these in the
 * prefs and puts uncollected prizes back after a restart. The tests watch the show through the
 * scene, call the draw directly, or write damaged records and restart.
 */
#include "engine/render/model.hpp"
#include "engine/ui/button.hpp"
#include "mubbles/catalog/mubble_pickup.hpp"
#include "mubbles/lucky_blocks/lucky_block_inventory_slot.hpp"
#include "mubbles/lucky_blocks/lucky_block_manager.hpp"
#include "mubbles/lucky_blocks/lucky_block_opener.hpp"
#include "services/shared/saved.hpp"
#include "tests/support/mubble_test.hpp"

#include <gmock/gmock.h>

namespace {

/// Two blocks, a rigged Epic first prize, and a table in which only the Common can be drawn before the fifth opening.
class LuckyBlocks : public MubbleTest {
protected:
    void BuildScene() override
    {
        MubbleTest::BuildScene();
        store = Object::Create("Store").Add<LuckyBlockManager>();
        store->_initialCount = 2;

        opener = Object::Create("Opener").Add<LuckyBlockOpener>();
        opener->database = &Catalog();
        opener->dropTable = {{Kind("Blip"), 75}, {Kind("Teapip"), 25, 5}, {Kind("Wobbo"), 0}};
        opener->firstTimeGuaranteedDrop = Kind("Donuzz");
        opener->firstTimeShowoffMubble = Kind("Omnimub");
        opener->topMubblesForCommonShowoff = {Kind("Orbo"), Kind("Yoofo")};
        opener->show.luckyBlockTemplate = &Model::Get("lucky_block");

        cell = Object::Create("Cell").Add<LuckyBlockInventorySlot>();
        cell->_openButton = cell->Owner().CreateChild("Button").Add<Button>();
    }

    /// Opens a block, and returns what was on show, one thing after another.
    std::vector<std::string> WatchAnOpening()
    {
        std::vector<std::string> shown;
        Press(Key::Keypad2);
        // A name is noted when it differs from the last one, so a prop on show for many frames
        // counts once, and two like props in a row would merge into one.
        RunUntil([&] {
            if (const Object* props = Scene::FindByName("LuckyBlockShow")) {
                for (const Object* prop : props->Children()) {
                    if (prop->IsActive() && (shown.empty() || shown.back() != prop->Name()))
                        shown.push_back(prop->Name());
                }
            }
            return !opener->IsOpening();
        });
        return shown;
    }

    Ref<LuckyBlockManager> store;
    Ref<LuckyBlockOpener> opener;
    Ref<LuckyBlockInventorySlot> cell;
};

} // namespace

TEST_F(LuckyBlocks, TheShowRunsItsCourseAndThenTheOpeningIsSettled)
{
    const std::vector<std::string> first = WatchAnOpening();
    // The block, 24 flashes that run through the table's three kinds in turn, one showoff and the
    // prize.
    ASSERT_EQ(first.size(), 1u + 24 + 1 + 1);
    EXPECT_THAT(std::span(first).first(5), testing::ElementsAre("LuckyBlock", "Blip", "Teapip", "Wobbo", "Blip"));
    EXPECT_THAT(std::span(first).last(2), testing::ElementsAre("Omnimub", "Donuzz"));
    EXPECT_FALSE(Scene::FindByName("LuckyBlockShow"));

    const MubblePickup& prize = *Scene::Find<MubblePickup>();
    EXPECT_EQ(prize.Data(), Kind("Donuzz"));
    EXPECT_LT(Distance(prize.Owner().Position(), {0, 0, 2}), 0.01f);
    EXPECT_FALSE(prize.enableDespawn);

    const std::vector<std::string> second = WatchAnOpening();
    // Index 0 is the block and 1 to 24 are the flashes, so the two showoffs of a Common prize
    // start at 25. Their order is left open.
    EXPECT_THAT(std::span(second).subspan(25, 2), testing::UnorderedElementsAre("Orbo", "Yoofo"));
    EXPECT_EQ(second.back(), "Blip");
    EXPECT_FALSE(cell->_openButton->Owner().IsActive());

    Restart();
    Step();
    EXPECT_EQ(store->Count(), 0);
    EXPECT_EQ(store->TotalOpenings(), 2);
    EXPECT_TRUE(store->HasOpenedBefore());
    EXPECT_EQ(store->GetPityCounter("Teapip"), 2);
    EXPECT_EQ(store->GetPityCounter("Wobbo"), 2);
    EXPECT_EQ(Scene::FindAll<MubblePickup>().size(), 2u);
}

TEST_F(LuckyBlocks, NothingIsSpentByARefusedOrInterruptedOpening)
{
    carrier->PickUp(Kind("Blip"));
    Press(Key::Digit2);
    EXPECT_FALSE(opener->IsOpening());

    carrier->StoreTransitInInventory();
    Press(Key::Digit2);
    EXPECT_TRUE(opener->IsOpening());
    EXPECT_FALSE(carrier->IsCarrying());
    Press(Key::Digit2);
    EXPECT_TRUE(log.Contains("Уже идёт открытие"));

    // The restart falls within the show, before anything is settled, so both blocks are kept and
    // no prize is pending.
    Run(6);
    Restart();
    EXPECT_EQ(store->Count(), 2);
    EXPECT_FALSE(store->HasOpenedBefore());
    EXPECT_FALSE(store->HasPendingMubbles());

    opener->enableFirstTimeRig = false;
    // With Blip's row gone, Teapip still locked at 0 openings and Wobbo at weight 0, there is
    // nothing to draw, and the failed opening must not cost a block.
    opener->dropTable.erase(opener->dropTable.begin());
    opener->Open();
    EXPECT_FALSE(opener->IsOpening());
    EXPECT_TRUE(log.Contains("Не удалось выбрать маббла"));
    EXPECT_EQ(store->Count(), 2);
}

TEST_F(LuckyBlocks, LocksAndPityComeBeforeTheWeightedDraw)
{
    const auto shareOf = [&](std::string_view name) {
        constexpr int Rolls = 500;
        int wins = 0;
        for (int i = 0; i < Rolls; ++i)
            wins += opener->GetRandomMubble() == Kind(name);
        return static_cast<double>(wins) / Rolls;
    };
    store->MarkAsOpened();
    // The two counters of 1000 are there to have no effect: Wobbo has weight 0, and Blip's would
    // outrank Teapip's 3 if it counted.
    store->SetPityCounter("Wobbo", 1000);
    store->SetPityCounter("Blip", 1000);
    store->SetPityCounter("Teapip", 3);
    for (int i = 0; i < 4; ++i)
        store->IncrementTotalOpenings();
    EXPECT_EQ(shareOf("Blip"), 1);
    store->IncrementTotalOpenings();
    EXPECT_EQ(shareOf("Teapip"), 1);
    // With a weight of 25, Teapip is due after three misses. At two the draw falls back to the
    // weights, 25 of 100.
    store->SetPityCounter("Teapip", 2);
    EXPECT_NEAR(shareOf("Teapip"), 0.25, 0.05);

    // The more overdue row wins, and of two alike the earlier.
    opener->dropTable[2].dropChance = 33;
    store->SetPityCounter("Teapip", 12);
    store->SetPityCounter("Wobbo", 12);
    EXPECT_EQ(shareOf("Teapip"), 1);
    opener->UpdatePityCounters(Kind("Teapip"));
    EXPECT_EQ(store->GetPityCounter("Teapip"), 0);
    EXPECT_EQ(store->GetPityCounter("Wobbo"), 13);
    store->SetPityCounter("Teapip", 12);
    EXPECT_EQ(shareOf("Wobbo"), 1);
}

TEST_F(LuckyBlocks, ADamagedRecordCostsNoOther)
{
    IPrefs& prefs = TovaskSDK::Prefs();
    prefs.SetInt("LuckyBlockFirstTimeOpened", 2, true);
    // Two billion records are claimed and three are written, so the count cannot be taken at its
    // word. Record 0 has no name and is dropped, record 1 gets 0 for its unreadable x and a new
    // id, and record 2 is kept without a pickup.
    prefs.SetInt("LuckyBlockPendingCount", 2'000'000'000, true);
    prefs.SetString("LuckyBlockPending_0_id", "nameless", true);
    prefs.SetString("LuckyBlockPending_1_name", "Orbo", true);
    prefs.SetString("LuckyBlockPending_1_x", "far", true);
    prefs.SetFloat("LuckyBlockPending_1_z", 7, true);
    prefs.SetString("LuckyBlockPending_2_name", "Extinct", true);
    Restart();
    Step();

    EXPECT_FALSE(store->HasOpenedBefore());
    ASSERT_EQ(Scene::FindAll<MubblePickup>().size(), 1u);
    MubblePickup& prize = *Scene::Find<MubblePickup>();
    EXPECT_EQ(prize.Owner().Position(), Vec3(0, 0, 7));
    EXPECT_EQ(store->GetPendingMubbles().front().id.size(), 36u);

    // The record of a kind that the catalog lacks waits for it to come back.
    prize.OnInteractionCompleted();
    Step();
    // The collected Orbo leaves the list, Extinct moves up to index 0, and the key at its old
    // index is cleared.
    EXPECT_EQ(Saved::Int("LuckyBlockPendingCount"), 1);
    EXPECT_EQ(Saved::String("LuckyBlockPending_0_name"), "Extinct");
    EXPECT_EQ(Saved::String("LuckyBlockPending_2_name"), "");
}

TEST_F(LuckyBlocks, GrantsAndAResetAreAnnouncedAndSaved)
{
    std::vector<int> counts;
    store->OnCountChanged.Subscribe(*store, [&](int count) { counts.push_back(count); });
    store->Add(0);
    store->Add(-3);
    store->Add(4);
    store->MarkAsOpened();
    store->SetPityCounter("Teapip", 3);
    store->AddPendingMubble("Orbo", {});
    store->ClearSaves();
    EXPECT_FALSE(store->Use());
    // Grants of zero or less are silent, and so is the refused Use. What remains is 2 + 4 = 6 and
    // the 0 of the reset.
    EXPECT_THAT(counts, testing::ElementsAre(6, 0));

    Restart();
    // The cleared count has to win over _initialCount, which BuildScene sets to 2 again on the
    // restart.
    EXPECT_FALSE(store->HasAny() || store->HasOpenedBefore() || store->HasPendingMubbles());
    EXPECT_EQ(store->GetPityCounter("Teapip"), 0);
}
