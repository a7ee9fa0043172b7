/*
 * Follows a creature from the catalog into the world and on to the player: the database draws a
 * kind by rarity, a spawn zone puts a pickup of it on the ground, and the pickup counts down until
 * it vanishes or is handed to the carrier. A toy catalog with the kinds A, B, C and R makes the
 * outcomes countable; one test reads the shipped catalog instead.
 */
#include "engine/core/assets.hpp"
#include "engine/core/instantiate.hpp"
#include "mubbles/catalog/mubble_info_ui.hpp"
#include "mubbles/catalog/mubble_pickup.hpp"
#include "mubbles/catalog/rare_mubble_spawn_zone.hpp"
#include "services/interaction/interaction_panel.hpp"
#include "services/text/game_localization.hpp"
#include "services/ui/signs.hpp"
#include "tests/mubbles/toy_catalog_test.hpp"

namespace {

using Kinds = ToyCatalogTest;

TEST_F(Kinds, CheaperKindsAreLikelier)
{
    constexpr int Draws = 60'300;
    std::map<std::string, int> drawn;
    for (int i = 0; i < Draws; ++i)
        ++drawn[Catalog().GetRandomWeighted(MubbleRarity::Common)->mubbleName];
    // The weights are as 401 : 201 : 1, so 60300 draws should give 40100, 20100 and 100. The
    // margins are over four standard deviations, which are about 116 for A and B and 10 for C.
    EXPECT_NEAR(drawn["A"], 40'100, 500);
    EXPECT_NEAR(drawn["B"], 20'100, 500);
    EXPECT_NEAR(drawn["C"], 100, 45);

    EXPECT_EQ(Catalog().GetRandomWeighted(MubbleRarity::Rare), Kind("R"));
    EXPECT_EQ(Catalog().GetRandomWeighted(MubbleRarity::Epic), nullptr);
    EXPECT_TRUE(log.Contains("Нет мабблов редкости Epic"));
}

TEST_F(Kinds, RaritiesHaveNamesEvenWhenUnknown)
{
    GameLocalization::SetLanguage(GameLanguage::Russian);
    const MubbleData cosmic{.rarity = MubbleRarity::Cosmic};
    EXPECT_EQ(cosmic.GetRarityName(), GameLocalization::Get("Cosmic rarity"));
    EXPECT_EQ(cosmic.GetRarityName(true), "Космик");
    EXPECT_EQ(cosmic.GetRarityName(false), "Cosmic");

    // A number that is no known rarity must still give something to show: the number itself as the
    // name, and white.
    for (const int number : {-1, 9}) {
        const MubbleData odd{.rarity = static_cast<MubbleRarity>(number)};
        EXPECT_EQ(odd.GetRarityName(), std::to_string(number));
        EXPECT_EQ(odd.GetRarityName(true), std::to_string(number));
        EXPECT_EQ(odd.GetRarityColor(), Colors::White);
    }
}

TEST_F(Kinds, EachShippedRarityOutearnsTheOneBefore)
{
    const auto shipped = MubbleDatabase::Read(Assets::Open(MubbleDatabase::AssetName));
    int best = 0;
    for (int rarity = 0; rarity < MubbleRarityCount; ++rarity) {
        const auto kinds = shipped.GetByRarity(static_cast<MubbleRarity>(rarity));
        // Also guards minmax, which must not be given an empty range.
        ASSERT_GE(kinds.size(), 4u);
        const auto [poorest, richest] = std::ranges::minmax(kinds, {}, &MubbleData::income);
        EXPECT_GT(poorest->income, best) << poorest->mubbleName;
        best = richest->income;
    }
}

class Pickups : public ToyCatalogTest {
protected:
    MubblePickup& Spawn(std::string_view name)
    {
        return *Instantiate(*Kind(name)->PickupTemplate(), PlayerPosition(), Quat{}).Get<MubblePickup>();
    }
};

TEST_F(Pickups, WaitForRoomAndAreGivenOnce)
{
    Give("AAAAA");
    carrier->PickUp(Kind("B"));
    const Ref<MubblePickup> pickup = Spawn("R");
    Run(1);
    EXPECT_FALSE(InteractionPanel::Instance()->IsVisible());
    // Even a completed interaction is refused while no cell is free for B.
    pickup->OnInteractionCompleted();
    EXPECT_EQ(carrier->CurrentMubble(), Kind("B"));

    inventory->RemoveAt(0);
    Run(1);
    EXPECT_TRUE(InteractionPanel::Instance()->IsActiveForTrigger(pickup));
    // Frees a second cell, so that the repeated call below would have room for another creature.
    // The cell that stays empty shows that the pickup was given just once.
    inventory->RemoveAt(0);
    pickup->OnInteractionCompleted();
    pickup->OnInteractionCompleted();
    Step();
    EXPECT_FALSE(pickup);
    EXPECT_EQ(carrier->CurrentMubble(), Kind("R"));
    EXPECT_EQ(Cells(), "AAA|B.");
    EXPECT_EQ(wallet->Cash(), CashManager::StartingCash);
}

TEST_F(Pickups, CountDownWarnAndVanishUnlessPermanent)
{
    const Ref<MubblePickup> pickup = Spawn("A");
    Object& sheet = UI::AddBillboard(pickup->Owner(), "Label", {}, {100, 100});
    Text& timer = UI::AddText(sheet, "Timer", UI::Fill());
    pickup->infoUI = sheet.Add<MubbleInfoUI>([&](MubbleInfoUI& label) {
        label.timerText = timer;
        label.pulseOnWarning = false;
    });
    pickup->SetRemainingTime(12.3f);
    const Ref<MubblePickup> permanent = Spawn("B");
    permanent->SetRemainingTime(1);
    permanent->DisableDespawn();

    Step();
    // Rounded up: a little under 12.3 seconds shows as 13.
    EXPECT_EQ(timer.text, "13s");
    GameLocalization::SetLanguage(GameLanguage::Russian);
    EXPECT_EQ(timer.text, "13" + GameLocalization::Get("s"));
    Run(2);
    // About 10.3 seconds are left here and 9.8 at the next check, so the warning colour sets in
    // between the two.
    EXPECT_EQ(timer.color, Colors::White);
    Run(0.5);
    EXPECT_EQ(timer.color, Colors::Red);
    Run(10);
    EXPECT_FALSE(pickup);
    EXPECT_TRUE(permanent);
}

class SpawnZones : public ToyCatalogTest {
protected:
    template <typename Zone = MubbleSpawnZone>
    Zone& AddZone()
    {
        Zone& zone = Object::Create("Zone").Add<Zone>();
        zone.database = &Catalog();
        zone.zoneOffset = {0, 9, -40};
        return zone;
    }
};

TEST_F(SpawnZones, StartPartlyFilledAndTopUp)
{
    MubbleSpawnZone& zone = AddZone();
    zone.excludedMubbles = {Kind("C")};
    Step(0);
    EXPECT_TRUE(zone.ActiveCount() == 3 || zone.ActiveCount() == 4);
    for (const MubblePickup* pickup : Scene::FindAll<MubblePickup>()) {
        EXPECT_NEAR(pickup->RemainingTime(), 45, 25);
        // The box has no height, so a pickup must stand right on the ground although the zone's
        // offset is 9 up.
        EXPECT_TRUE(Bounds::Around({0, 0, -40}, {10, 0, 10}).Contains(pickup->Owner().Position()));
    }

    // Shorter than the 20 seconds that the starting pickups have at least, so none of them has
    // expired when they are counted.
    Run(19, 0.1);
    zone.ForceSpawn();
    EXPECT_EQ(Scene::FindAll<MubblePickup>().size(), 5u);
    zone.ClearAll();
    Step();
    // A top-up may fall due in the step just taken, hence one is allowed.
    EXPECT_LE(Scene::FindAll<MubblePickup>().size(), 1u);
}

TEST_F(SpawnZones, SayWhyNothingSpawns)
{
    AddZone().database = nullptr;
    AddZone().rarity = MubbleRarity::Epic;
    AddZone().excludedMubbles = {Kind("A"), Kind("B"), Kind("C")};
    Run(20, 0.5);
    EXPECT_EQ(Scene::Find<MubblePickup>(), nullptr);
    // A missing database or a rarity without kinds is reported once, while the zone whose kinds
    // are all excluded keeps trying and reports again.
    EXPECT_EQ(log.Count("Zone: База данных не назначена!"), 1);
    EXPECT_EQ(log.Count("Zone: Нет мабблов редкости Epic"), 1);
    EXPECT_GE(log.Count("Не удалось получить маббла"), 5);
}

TEST_F(SpawnZones, TheRareOneCountsDownAndAnnounces)
{
    EXPECT_EQ(RareMubbleSpawnZone::FormatTime(3725.9f), "01:02:05");

    Object& screen = UI::AddScreen("Screen");
    auto& zone = AddZone<RareMubbleSpawnZone>();
    zone.rareSpawnInterval = 70;
    zone.timerText = UI::AddText(screen, "Timer", UI::Fill());
    zone.notificationObject = UI::AddRect(screen, "Notice", UI::Fill());
    Run(4.5, 0.5);
    // 65.5 seconds are left; unlike the label on a pickup, this timer drops the fraction.
    EXPECT_EQ(zone.timerText->text, "00:01:05");
    EXPECT_FALSE(zone.HasMubble() || zone.notificationObject->IsActive());

    Run(67, 0.25);
    // 71.5 seconds in, 1.5 after the creature was due, the notice is still up; two seconds later
    // it has gone.
    EXPECT_TRUE(zone.HasMubble() && zone.notificationObject->IsActive());
    Run(2);
    EXPECT_FALSE(zone.notificationObject->IsActive());

    const Ref<MubblePickup> first = Scene::Find<MubblePickup>();
    // Replaces the waiting creature and restarts the full interval, which is read before the next
    // step can shorten it.
    zone.ForceSpawn();
    EXPECT_EQ(zone.TimeUntilSpawn(), 70);
    Step();
    EXPECT_TRUE(!first && zone.HasMubble());
}

} // namespace
