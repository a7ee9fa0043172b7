/*
 * Checks what a rival's home is made of: the pen that plants and hatches eggs, the rolls that
 * choose eggs and pets, the treadmill's levels and the spawner that builds bot and base from
 * templates. Pens are driven directly through TryPlace and a running clock, while the spawner
 * tests pass a config to SpawnAll and inspect the bots it returns. The spawner remembers within a
 * run that it has spawned or failed, so a fresh try needs Restart first.
 */
#include "heist/bots/bot_loot.hpp"
#include "heist/bots/bot_spawn_config.hpp"
#include "heist/bots/bot_spawner.hpp"
#include "tests/heist/bot_test.hpp"

namespace {

using BotBaseTest = BotTest;

TEST_F(BotBaseTest, EggsArePlantedApartOnTheGroundUntilThereIsNoRoom)
{
    BotEggPen& wide = AddPen<BotEggPen>(CreateAt({20, 0, 0}), {2, 3, 60});
    // Ten is a cap on the count: 60 units of length at 1.3 apart would hold far more. The eleventh
    // attempt fails without a log line, unlike the lack of room further down.
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(wide.TryPlace({Kind()}, 5, 0) != nullptr, i < 10);
    for (const BotPlacedEgg* egg : wide.PlacedEggs()) {
        const Vec3 spot = egg->Owner().Position();
        EXPECT_NEAR(spot.x, 20, 0.5f);
        EXPECT_NEAR(spot.y, 0, 1e-3f);
        for (const BotPlacedEgg* other : wide.PlacedEggs())
            EXPECT_TRUE(other == egg || FlatDistance(other->Owner().Position(), spot) >= 1.3f);
    }
    EXPECT_FALSE(log.Contains("[BotEggPen]"));

    BotEggPen& tiny = AddPen<BotEggPen>(CreateAt({}), Vec3(1));
    const EggDefinition withoutModel;
    // A failed creation must not use up the single spot: the sound egg after it still fits, and
    // the one after that finds no room.
    EXPECT_FALSE(tiny.TryPlace({&withoutModel}, 5, 0));
    EXPECT_TRUE(log.Contains("Не удалось создать яйцо white_egg"));
    EXPECT_TRUE(tiny.TryPlace({Kind()}, 5, 0));
    EXPECT_FALSE(tiny.TryPlace({Kind()}, 5, 0));
    EXPECT_TRUE(log.Contains("не нашлось свободной точки"));
}

TEST_F(BotBaseTest, AnEggHatchesInGameTimeAndGivesOnePet)
{
    BotEggPen& pen = AddPen<BotEggPen>(CreateAt({}));
    // The wait is seconds * (1 - headStart), so 20 * (1 - 0.5) = 10. Without a head start it is at
    // least 1 second, which is why 0.5 becomes 1.
    const struct {
        float seconds;
        float headStart;
        double readyAfter;
    } cases[] = {{0.5f, 0, 1}, {20, 0.5f, 10}, {20, 1, 0}};
    for (const auto& [seconds, headStart, readyAfter] : cases) {
        const double planted = Time::Now();
        const Ref<BotPlacedEgg> egg = pen.TryPlace({Kind()}, seconds, headStart);
        ASSERT_TRUE(RunUntil([&] { return pen.GetReadyEgg() == egg; }));
        EXPECT_NEAR(Time::Now() - planted, readyAfter, 0.04);

        EXPECT_TRUE(egg->OpenAndCollect());
        EXPECT_FALSE(egg->OpenAndCollect());
        // The egg leaves the pen's count at once, but its object lives on for a moment; the Ref
        // turns null when it is gone.
        EXPECT_EQ(pen.Count(), 0);
        Run(0.6);
        EXPECT_FALSE(egg);
    }
}

TEST_F(BotBaseTest, LootComesFromTheZoneAndSkipsDropsThatCannotBeWon)
{
    const PetDefinition first;
    const PetDefinition second;
    const EggDefinition weighted{.petDrops = {{nullptr, 99}, {&first, 0}, {&second, 1}}};
    // With no positive weight the roll falls back to the first drop that has a pet; a drop without
    // one is passed over even at weight 99.
    const EggDefinition weightless{.petDrops = {{nullptr, 99}, {&first, 0}, {&second, -1}}};
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(BotLoot::RollEgg(PetArea::Snow)->area, PetArea::Snow);
        EXPECT_EQ(BotLoot::RollPet(&weighted), &second);
        EXPECT_EQ(BotLoot::RollPet(&weightless), &first);
    }
    Assets::Withhold<EggBalanceCatalog>(EggBalanceCatalog::AssetName);
    EXPECT_FALSE(BotLoot::RollPet(BotLoot::RollEgg(PetArea::Snow)));
}

TEST_F(BotBaseTest, TheTreadmillLevelFollowsThePointsButNeverFalls)
{
    Object& object = CreateAt({});
    BotTreadmill& treadmill = object.Add<BotTreadmill>();
    std::vector<TreadmillUpgradeLevel> levels;
    for (const int gain : {1, 2, 5, 100})
        levels.push_back({0, gain, object.CreateChild("Look")});
    treadmill.Setup(nullptr, levels, 0, 1, 1);
    // The first threshold goes unused, since level 0 needs none, and a level past the end of the
    // list takes double the last one: 200 * 2 = 400 opens level 3.
    treadmill.SetUnlockThresholds({999, 50, 200});

    for (const auto& [points, level] : {std::pair{49, 0}, {199, 1}, {200, 2}, {10, 2}, {399, 2}, {400, 3}}) {
        treadmill.RefreshLevel(points);
        EXPECT_EQ(treadmill.SpeedPerTick(), levels[level].speedPerTick) << points;
        for (int i = 0; i < treadmill.LevelCount(); ++i)
            EXPECT_EQ(levels[i].visual->IsActive(), i == level);
    }
}

class BotSpawnerTest : public BotTest {
protected:
    static BotSpawnConfig Roster(std::vector<BotSpawnConfig::Entry> entries)
    {
        Object& bot = Object::CreateTemplate("BotTemplate");
        AddBody(bot);
        bot.Add<BotBrain>();
        BotSpawnConfig config;
        config.SetupFromTool(&AddBase(Object::CreateTemplate("BaseTemplate")).Owner(), &bot, std::move(entries), true);
        return config;
    }
};

TEST_F(BotSpawnerTest, GivesEachEntryItsOwnBaseOnceInARun)
{
    // A maximum below the minimum wins, so 70 to 12 gives 12 points. Ann names no areas and gets
    // Forest eggs.
    const BotSpawnConfig config =
        Roster({{.name = "Ann", .basePosition = {20, 54, 0}, .speedPointsMin = 70, .speedPointsMax = 12},
                {.name = "Bob", .basePosition = {-20, 56, 0}, .allowedAreas = {PetArea::Snow}}});
    BotSpawner::SpawnAll(&config);
    const auto bots = BotSpawner::SpawnAll(&config);
    Step();

    ASSERT_EQ(bots.size(), 2u);
    EXPECT_EQ(bots[0]->Owner().Path(), "Bots (Runtime)/Bot_Ann");
    EXPECT_EQ(bots[0]->SpeedPoints(), 12);
    EXPECT_NEAR(bots[0]->HomePosition().y, 0, 1e-3f);
    EXPECT_EQ(bots[1]->HomePosition().y, 56) << "the ground is out of the snap's reach";
    for (const auto& [bot, area] : {std::pair{bots[0], PetArea::Forest}, {bots[1], PetArea::Snow}}) {
        EXPECT_EQ(bot->eggPen->Owner().Parent()->Name(), "BotBase_" + bot->BotName());
        EXPECT_GE(bot->eggPen->Count(), 2);
        EXPECT_GE(bot->petPen->Count(), 1);
        for (const BotPlacedEgg* egg : bot->eggPen->PlacedEggs())
            EXPECT_EQ(egg->Egg()->area, area);
    }
}

TEST_F(BotSpawnerTest, AFaultyTemplateIsReportedAndNotTriedAgain)
{
    const struct {
        Ref<Object> BotSpawnConfig::*field;
        bool isMissing;
        const char* warning;
        bool baseStays;
    } cases[] = {{&BotSpawnConfig::botTemplate, true, "не заданы префабы", false},
                 {&BotSpawnConfig::baseTemplate, false, "нет компонента BotBase: Bare", false},
                 {&BotSpawnConfig::botTemplate, false, "нет компонента BotBrain: Bare", true}};
    for (const auto& [field, isMissing, warning, baseStays] : cases) {
        // The spawner remembers a failed try until the restart, which is why the sound config
        // below yields nothing.
        Restart();
        const BotSpawnConfig sound = Roster({{.name = "Ann"}});
        BotSpawnConfig faulty = sound;
        faulty.*field = isMissing ? nullptr : &Object::CreateTemplate("Bare");
        BotSpawner::SpawnAll(&faulty);
        EXPECT_TRUE(BotSpawner::SpawnAll(&sound).empty());
        Step();
        EXPECT_EQ(log.Count(warning), 1);
        EXPECT_FALSE(Scene::FindByName("Bot_Ann"));
        // The base is built before the bot's template is found wanting, so only that case leaves a
        // base behind.
        EXPECT_EQ(Scene::FindByName("BotBase_Ann") != nullptr, baseStays);
    }
}

} // namespace
