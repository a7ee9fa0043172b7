/*
 * Checks the chances behind eggs: sizes, the growing chance of a big egg, and the choice of a pet
 * by weight and pity. Random results are counted over many rolls and held to a tolerance, while
 * hard pity has to hold without exception. The miss counters live in the prefs under a zone and a
 * level, so tests can write them before a roll and read them back after it. Eggs made up for the
 * tests and the shipped ones go through the same RollPet.
 */
#include "heist/eggs/egg_permanent_boosts.hpp"
#include "heist/eggs/egg_pity_system.hpp"
#include "heist/eggs/egg_size_pity_system.hpp"
#include "heist/pets/pet_catalog.hpp"
#include "tests/heist/egg_test.hpp"

#include <fmt/format.h>
#include <numeric>
#include <set>

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

/// Within four standard deviations of the expected count.
void ExpectRate(int hits, int rolls, double rate)
{
    // The spread is that of a binomial count: 10,000 rolls at 0.5 give 5000 with a deviation of
    // 50, so 4800 to 5200 pass.
    EXPECT_NEAR(hits, rolls * rate, 4 * std::sqrt(rolls * rate * (1 - rate))) << "at the rate " << rate;
}

class EggRolls : public EggTest {
protected:
    // One pet for each rarity in rising order, so an index into pets is also the number of its
    // rarity.
    EggRolls()
    {
        for (std::size_t i = 0; i < pets.size(); ++i)
            pets[i].rarity = static_cast<PetRarity>(i);
    }

    /// One drop for each weight, from Common up, and no pity.
    EggDefinition EggWith(std::initializer_list<float> weights)
    {
        EggDefinition egg{.rarePityAfter = 0, .legendaryPityAfter = 0, .mythicPityAfter = 0};
        // The number of drops so far picks the pet, and at() throws on a seventh weight. The drops
        // point into the fixture's pets, so an egg must not outlive its test.
        for (const float weight : weights)
            egg.petDrops.push_back({&pets.at(egg.petDrops.size()), weight});
        return egg;
    }

    static void SetMisses(std::array<int, 3> misses)
    {
        for (std::size_t i = 0; i < misses.size(); ++i)
            TovaskSDK::Prefs().SetInt(LakeKeys[i], misses[i], false);
    }

    static std::array<int, 3> Misses()
    {
        IPrefs& prefs = TovaskSDK::Prefs();
        return {prefs.GetInt(LakeKeys[0], 0), prefs.GetInt(LakeKeys[1], 0), prefs.GetInt(LakeKeys[2], 0)};
    }

    // The number in the key is the zone, here the Lake. The arrays of three in these tests follow
    // the same order of levels.
    static constexpr const char* LakeKeys[] = {"egg_pity_1_rare", "egg_pity_1_legendary", "egg_pity_1_mythic"};
    std::array<PetDefinition, 6> pets;
};

TEST_F(EggRolls, SizeSetsTheStatMultiplierAndTheHatchTime)
{
    // The multiplier is the clamped size over 0.4, so 1.2 gives 3. The hatch takes half of 15
    // times that, rounded up: 22.5 becomes 23 and 56.25 becomes 57. Infinity goes to the smallest
    // size, as NaN does, and not to the largest.
    const struct {
        float size, clamped, multiplier;
        int hatchSeconds;
    } cases[] = {{NaN, 0.4f, 1, 8}, {INFINITY, 0.4f, 1, 8}, {0.1f, 0.4f, 1, 8}, {1.2f, 1.2f, 3, 23}, {5, 3, 7.5f, 57}};
    for (const auto& c : cases) {
        EXPECT_EQ(EggSizeSystem::Clamp(c.size), c.clamped);
        EXPECT_FLOAT_EQ(EggSizeSystem::GetStatMultiplier(c.size), c.multiplier);
        EXPECT_EQ(EggPermanentBoosts::GetHatchDurationSeconds(15 * c.multiplier), c.hatchSeconds);
    }
    // Even a negative duration leaves a wait of one second.
    EXPECT_EQ(EggPermanentBoosts::GetHatchDurationSeconds(-3), 1);
}

TEST_F(EggRolls, SizesComeInHundredthsAtTheRatesOfTheirBands)
{
    constexpr int rolls = 200'000;
    std::vector<float> sizes(rolls);
    std::vector<float> bigSizes(rolls);
    std::ranges::generate(sizes, EggSizeSystem::RollRandomSize);
    std::ranges::generate(bigSizes, EggSizeSystem::RollBigSize);
    const auto above = [](const std::vector<float>& all, float edge) {
        return static_cast<int>(std::ranges::count_if(all, [edge](float size) { return size > edge; }));
    };

    // Each band's first half hundredth rounds down onto its edge.
    ExpectRate(above(sizes, 0.6f), rolls, 0.2 - 0.16 * 0.005 / 0.6);
    ExpectRate(above(sizes, 1.2f), rolls, 0.04 - 0.03 * 0.005 / 0.8);
    ExpectRate(above(sizes, 2), rolls, 0.01 - 0.009 * 0.005 / 0.6);
    // The loss at the edge is left out here: it comes to some 2.5 of the 200,000 rolls, while the
    // tolerance is over 50.
    ExpectRate(above(sizes, 2.6f), rolls, 0.001);
    ExpectRate(above(bigSizes, 2.6f), rolls, 0.1 - 0.1 * 0.005 / 0.4);
    EXPECT_EQ(std::ranges::min(sizes), 0.4f);
    EXPECT_EQ(std::ranges::min(bigSizes), 2);
    EXPECT_EQ(std::ranges::max(bigSizes), 3);
    EXPECT_TRUE(std::ranges::all_of(sizes, [](float size) { return size == std::round(size * 100) / 100; }));
}

TEST_F(EggRolls, TheBigEggChanceGrowsWithSmallEggsAndIsSpentOnOneRollADay)
{
    // The calls build on each other, because eggs registered by one still count in the next.
    const auto chanceAfter = [](int eggs, float size) {
        for (int i = 0; i < eggs; ++i)
            EggSizePitySystem::RegisterSecuredEgg(size);
        EggSizePitySystem::BeginRefresh(12);
        return EggSizePitySystem::CurrentPityChance();
    };
    // Before the first big egg the chance is 0.15 plus 0.08 for each small one, so 0.87 after
    // nine, and the tenth makes it certain. A size of 1.99 still counts as small.
    EXPECT_FLOAT_EQ(chanceAfter(0, 0), 0.15f);
    EXPECT_FLOAT_EQ(chanceAfter(9, 1.99f), 0.87f);
    EXPECT_EQ(chanceAfter(1, 0.5f), 1);
    // Size 2 is big and starts the count anew, now from 0.05 and with 0.02 for each small egg. The
    // count goes on over the restart: 24 small eggs give 0.53, and the 25th makes it certain.
    EXPECT_FLOAT_EQ(chanceAfter(1, 2), 0.05f);
    Restart();
    EXPECT_FLOAT_EQ(chanceAfter(24, 0.5f), 0.53f);
    EXPECT_EQ(chanceAfter(1, 0.5f), 1);

    constexpr int days = 2000;
    const auto countBig = [] {
        int big = 0;
        for (int i = 0; i < 12; ++i)
            big += EggSizePitySystem::RollSize() >= 2;
        return big;
    };
    int duringRefresh = 0;
    int afterwards = 0;
    // No egg is registered in this loop, so the chance stays at 1 and each refresh owes one big
    // egg within its twelve rolls.
    for (int day = 0; day < days; ++day) {
        EggSizePitySystem::BeginRefresh(12);
        const int big = countBig();
        ASSERT_GE(big, 1);
        duringRefresh += big;
        afterwards += countBig();
    }
    // One big egg a day is the promised one. The other 11 rolls, like the 12 that follow the
    // refresh, have the plain chance of 0.01.
    ExpectRate(duringRefresh - days, days * 11, 0.01);
    ExpectRate(afterwards, days * 12, 0.01);
}

TEST_F(EggRolls, PetsComeByWeightAndSoftPityFavoursTheRarerOnes)
{
    EggDefinition egg = EggWith({50, 20, 15, 10, 4, 1});
    const auto expectShares = [&](std::array<int, 3> misses, std::array<double, 6> weights) {
        constexpr int rolls = 10'000;
        std::array<int, 6> counts{};
        for (int i = 0; i < rolls; ++i) {
            // A roll changes the counters, so they are set again each time to keep the odds the
            // same for the whole sample.
            SetMisses(misses);
            ++counts.at(static_cast<std::size_t>(egg.RollPet(PetArea::Lake)->rarity));
        }
        const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
        for (std::size_t i = 0; i < counts.size(); ++i)
            ExpectRate(counts[i], rolls, weights[i] / total);
    };
    // A threshold of 0 turns pity off, so 500 misses leave the weights as they are.
    expectShares({500, 500, 500}, {50, 20, 15, 10, 4, 1});

    // Half way for each of the three: the factors are 2, 3.5 and 6.
    egg.rarePityAfter = egg.legendaryPityAfter = egg.mythicPityAfter = 9;
    // The fourth drop ranks between Rare and Legendary and takes Rare's factor, from 10 to 20.
    // Legendary goes from 4 to 14 and Mythic from 1 to 6. Seven misses are one short of the eight
    // after which a threshold of 9 forces the roll.
    expectShares({7, 7, 7}, {50, 20, 30, 20, 14, 6});
}

TEST_F(EggRolls, SoftPityRunsFromSixTenthsOfTheThresholdToJustBeforeIt)
{
    // For 10 the climb runs from 6 misses to 9, so 7 is a third of the way. For 90 it runs from 55
    // to 89, with 72 in the middle. Thresholds of 1 and 3 leave no span to climb, and the progress
    // is 0.
    const struct {
        int misses, threshold;
        float progress;
    } cases[] = {{6, 10, 0}, {7, 10, 1 / 3.0f}, {9, 10, 1}, {55, 90, 0}, {72, 90, 0.5f}, {5, 1, 0}, {5, 3, 0}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(EggPitySystem::GetSoftPityProgress(c.misses, c.threshold), c.progress) << c.threshold;
}

TEST_F(EggRolls, HardPityIsReachedAndNeverPassed)
{
    // The better pets are so unlikely by weight that most of them come through pity, which lets
    // the longest runs reach their limits.
    EggDefinition egg = EggWith({5000, 1000, 1, 1, 1, 1});
    egg.rarePityAfter = 10;
    egg.legendaryPityAfter = 30;
    egg.mythicPityAfter = 90;

    constexpr PetRarity promised[] = {PetRarity::Rare, PetRarity::Legendary, PetRarity::Mythic};
    std::array<int, 3> run{};
    std::array<int, 3> longest{};
    for (int i = 0; i < 9000; ++i) {
        const PetRarity rarity = egg.RollPet(PetArea::Lake)->rarity;
        for (std::size_t level = 0; level < run.size(); ++level) {
            // A pet ends the run of its own level and of those below it: a Legendary clears Rare
            // and Legendary but lengthens the run without a Mythic.
            run[level] = rarity >= promised[level] ? 0 : run[level] + 1;
            longest[level] = std::max(longest[level], run[level]);
        }
        ASSERT_EQ(Misses(), run);
    }
    // A threshold of 10 allows nine misses in a row and decides the tenth roll.
    EXPECT_EQ(longest, (std::array{9, 29, 89}));
    EXPECT_FALSE(TovaskSDK::Prefs().HasKey("egg_pity_0_rare")) << "the camp's zone counts, not the kind's";
}

TEST_F(EggRolls, PityAsksForNoMoreThanTheEggCanDrop)
{
    EggDefinition egg = EggWith({1000, 1000, 1000, 1, 0, 0});
    egg.mythicPityAfter = 90;
    // The Mythic counter is far past its threshold, but that pet has no weight, so pity settles
    // for the best one that can drop, despite its weight of 1 against 3000. The negative counter
    // is taken as 0 and becomes 1, and the largest int stays put where one more would overflow.
    SetMisses({3, -7, std::numeric_limits<int>::max()});
    EXPECT_EQ(egg.RollPet(PetArea::Lake), &pets[3]);
    EXPECT_EQ(Misses(), (std::array{0, 1, std::numeric_limits<int>::max()}));

    EggDefinition barren = EggWith({0, 0});
    // A drop without a pet is passed over, whatever its weight. With nothing left to choose the
    // result is null, and no counter moves.
    barren.petDrops.push_back({nullptr, 5});
    SetMisses({1, 2, 3});
    EXPECT_EQ(barren.RollPet(PetArea::Lake), nullptr);
    EXPECT_EQ(Misses(), (std::array{1, 2, 3}));
}

TEST_F(EggRolls, EveryShippedPetDropsFromAnEggOfItsZoneAndEveryEggCanKeepItsPromises)
{
    const auto& balance = Assets::Require<EggBalanceCatalog>(EggBalanceCatalog::AssetName);
    std::set<const EggDefinition*> offered;
    std::set<const PetDefinition*> dropped;
    for (const PetArea area : AllPetAreas) {
        const std::set kinds(balance.GetEggs(area).begin(), balance.GetEggs(area).end());
        EXPECT_GE(kinds.size(), 3u) << NameOf(area);
        for (const EggDefinition* egg : kinds) {
            offered.insert(egg);
            PetRarity best = PetRarity::Common;
            for (const auto& drop : egg->petDrops) {
                // A pet counts as obtainable only with a weight above 0 and in an egg offered in
                // the pet's own zone.
                if (drop.weight > 0 && drop.pet->area == area)
                    dropped.insert(drop.pet);
                best = std::max(best, drop.pet->rarity);
            }
            EXPECT_EQ(best, PetRarity::Mythic) << egg->id;
        }
    }
    EXPECT_EQ(offered.size(), Catalog().eggs.size());
    EXPECT_EQ(dropped.size(), Assets::Require<PetCatalog>(PetCatalog::AssetName).pets.size());
}

TEST_F(EggRolls, NoShippedEggGoesPastItsHardPity)
{
    constexpr PetRarity levels[] = {PetRarity::Rare, PetRarity::Legendary, PetRarity::Mythic};
    std::array<int, 3> reachedPity{};
    for (const EggDefinition& egg : Catalog().eggs) {
        const std::array<int, 3> thresholds{egg.rarePityAfter, egg.legendaryPityAfter, egg.mythicPityAfter};
        PetRarity best = PetRarity::Common;
        for (const auto& drop : egg.petDrops)
            best = drop.weight > 0 ? std::max(best, drop.pet->rarity) : best;
        // Eggs of one zone share these counters. Misses left by the egg before would bring pity on
        // sooner, and the runs counted from 0 below would come out too short.
        for (const char* level : {"rare", "legendary", "mythic"})
            TovaskSDK::Prefs().DeleteKey(fmt::format("egg_pity_{}_{}", static_cast<int>(egg.area), level));

        std::array<int, 3> run{};
        std::array<int, 3> longest{};
        for (int i = 0; i < 400; ++i) {
            const PetDefinition* pet = egg.RollPet();
            ASSERT_NE(pet, nullptr) << egg.id;
            for (std::size_t level = 0; level < run.size(); ++level) {
                run[level] = pet->rarity >= levels[level] ? 0 : run[level] + 1;
                longest[level] = std::max(longest[level], run[level]);
            }
        }
        for (std::size_t level = 0; level < run.size(); ++level) {
            // A level is checked only if its threshold is above 0 and a pet of that level or
            // better can drop.
            if (thresholds[level] <= 0 || best < levels[level])
                continue;
            EXPECT_LT(longest[level], thresholds[level])
                << egg.id << " " << PetRarityNames[static_cast<std::size_t>(levels[level])];
            // One less than the threshold is the longest run allowed, so equality means that this
            // egg came right up to its pity.
            reachedPity[level] += longest[level] == thresholds[level] - 1 ? 1 : 0;
        }
    }
    // Else the pity would never have been put to the test.
    for (const int eggs : reachedPity)
        EXPECT_GT(eggs, 0) << reachedPity[0] << " " << reachedPity[1] << " " << reachedPity[2];
}

TEST_F(EggRolls, ReadsAnEggKindAndRefusesBrokenOnes)
{
    const auto read = [](std::string fields) {
        // Each case carries the same model, so what differs between them is only the field under
        // test.
        return EggDefinition::Read(Data::Parse(R"({"worldModel": "egg_forest_1", )" + fields + "}", "test"));
    };
    EXPECT_EQ(read(R"("displayName": "Old Egg")").displayNameEn, "Old Egg");
    for (const char* broken : {R"("hatchDurationSeconds": 0)", R"("rarePityAfter": -1)", R"("area": "Moon")",
                               R"("petDrops": [{"pet": "nobody"}])", R"("petDrops": [{"pet": "dog", "weight": -1}])"})
        EXPECT_THROW(read(broken), ContentError) << broken;
}

} // namespace
