/*
 * Checks the rating prompt, the leaderboards and the zone banner by their visible text. The prompt
 * tests raise the milestone events directly instead of playing up to them, then use a treadmill
 * ride as the trigger, so each expectation depends on which events were raised before the ride and
 * how long it lasted.
 */
#include "engine/core/assets.hpp"
#include "engine/ui/text.hpp"
#include "guidance/leaderboard/leaderboard_texts.hpp"
#include "heist/eggs/placed_egg.hpp"
#include "heist/pets/pet_catalog.hpp"
#include "heist/pets/pet_collection.hpp"
#include "heist/pets/pet_pen.hpp"
#include "player/treadmills/treadmill_station.hpp"
#include "player/treadmills/treadmill_upgrade_panel.hpp"
#include "scene/layout.hpp"
#include "services/text/game_localization.hpp"
#include "tests/support/journey_test.hpp"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

class Notices : public JourneyTest {
protected:
    static const PetRecord& AddPet()
    {
        const PetDefinition& kind = Assets::Require<PetCatalog>(PetCatalog::AssetName).pets.front();
        return *PetCollection::Instance()->Add(&kind, PetArea::Forest, false);
    }

    static void AnnounceOpenedEgg()
    {
        // Raises the event shared by all eggs with a throwaway egg as its argument, so no egg has
        // to be placed or hatched.
        PlacedEgg::AnyOpeningStarted.Raise(Object::CreateTemplate("Egg").Add<PlacedEgg>());
    }
    static void AnnouncePlacedPet() { PetPen::Instance()->PetPlaced.Raise(AddPet()); }

    /// Rides for this long, jumps off, and waits until the treadmill would take the player again.
    bool RideBringsUpThePrompt(double seconds)
    {
        Scene::Find<TreadmillUpgradePanel>()->TryUnlock();
        game->Teleport(Scene::Find<TreadmillStation>()->RunAnchor().Position());
        game->Wait(seconds);
        // Proves that the ride took place; otherwise a missing prompt could simply mean that the
        // player never got on.
        EXPECT_TRUE(Scene::Find<TreadmillStation>()->IsPlayerLocked());
        game->Press(Key::Space);
        game->Teleport({0, 0, -7});
        game->Wait(3.1);
        return IsShowing("Do you like the game?");
    }
};

} // namespace

// Each refused ride lacks one condition: the first is long enough but has one milestone, the
// second has both but lasts only 2 seconds. The third has everything, and the last shows that the
// same conditions don't bring the prompt back.
TEST_F(Notices, TheRatingPromptComesOnceAfterBothMilestonesAndAFullRide)
{
    AnnouncePlacedPet();
    EXPECT_FALSE(RideBringsUpThePrompt(3.3));
    AnnounceOpenedEgg();
    EXPECT_FALSE(RideBringsUpThePrompt(2));
    ASSERT_TRUE(RideBringsUpThePrompt(3.3));

    game->Click("RateYes");
    game->Wait(0.4);
    game->Click("RateStarsClose");
    EXPECT_FALSE(RideBringsUpThePrompt(3.3));
    EXPECT_TRUE(game->TheHost().openedUrls.empty());
}

TEST_F(Notices, TheRatingPromptNeverComesOnALaterRun)
{
    // Comes before the milestones, so the later run is the only difference from the conditions
    // that do bring up the prompt.
    game->Restart();
    AnnouncePlacedPet();
    AnnounceOpenedEgg();
    EXPECT_FALSE(RideBringsUpThePrompt(3.3));
}

TEST_F(Notices, TheBoardsFollowThePlayersPetsAndLanguage)
{
    const LeaderboardTexts& boards = *Scene::Find<LeaderboardTexts>();
    EXPECT_THAT(boards.incomeInSecText->text, HasSubstr("999521. YOU<pos=82%>0<"));

    const PetRecord& pet = AddPet();
    // The board shows whole numbers, so an income of 7.9 is expected as 7. The closing "<" in the
    // pattern keeps 7 from matching 75.
    const int income = FloorToInt(pet.IncomePerSecond());
    PetCollection::Instance()->Equip(pet.Uid, {});
    game->Wait(0.3);
    EXPECT_THAT(boards.incomeInSecText->text, HasSubstr(fmt::format("YOU<pos=82%>{}<", income)));
    EXPECT_THAT(boards.indexText->text, HasSubstr("YOU<pos=82%>1<"));

    GameLocalization::SetLanguage(GameLanguage::German);
    // Checked with no wait in between, so the language change itself must rewrite the board.
    EXPECT_THAT(boards.indexText->text, HasSubstr(". DU<"));
}

TEST_F(Notices, TheBannerNamesEveryZoneAndOfTheLastTwoTheOpenOne)
{
    const auto bannerAt = [&](const WorldLayout::Zone& zone) {
        game->Teleport({0, 0, zone.startZ + 1});
        game->Step();
        std::string name = GameDriver::Named("ZoneBanner/ZoneName").Get<Text>()->text;
        // Area names are compared without spaces, so a banner reading "Dark Cave" would match
        // "DarkCave".
        std::erase(name, ' ');
        return name;
    };
    for (const WorldLayout::Zone& zone : WorldLayout::Get().zones) {
        // Visits another zone first, so the banner has to change and can't pass on text left from
        // before. Forest needs index 1 because index 0 would be Forest itself.
        bannerAt(WorldLayout::Get().zones[zone.area == "Forest" ? 1 : 0]);
        for (const char* special : {"Angel", "Demon"})
            Scene::FindByName(fmt::format("{}Zone", special), Inactive::Include)->SetActive(zone.area == special);
        EXPECT_EQ(bannerAt(zone), zone.area);
    }
}
