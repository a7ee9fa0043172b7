/*
 * Plays three journeys through the driven game: a pet held in the hands, the windows for pen and
 * sale, and the index of kinds. The kinds come from the loaded catalog asset, and pets go straight
 * into the collection singleton instead of being hatched. The outcome is then read from the
 * screen, through named objects and shown texts, and from the collection's own counts.
 */
#include "engine/core/assets.hpp"
#include "engine/ui/text.hpp"
#include "heist/eggs/egg_size_system.hpp"
#include "heist/pets/pet_catalog.hpp"
#include "heist/pets/pet_collection.hpp"
#include "heist/pets/pet_index_panel.hpp"
#include "heist/pets/pet_index_zone_view.hpp"
#include "heist/pets/pet_pen.hpp"
#include "heist/pets/pet_sell_zone.hpp"
#include "player/economy/cash_manager.hpp"
#include "services/text/game_localization.hpp"
#include "tests/support/journey_test.hpp"
#include "tests/support/on_screen.hpp"

#include <set>

namespace {

using PetWindows = JourneyByEitherControls;
using PetIndex = JourneyTest;
using PetInHands = JourneyTest;

const std::vector<PetDefinition>& ShippedKinds()
{
    return Assets::Require<PetCatalog>(PetCatalog::AssetName).pets;
}

} // namespace

TEST_F(PetInHands, OfTheLargestSizeLeaveTheWayAheadAndTheSellPromptsInSight)
{
    const Object& player = GameDriver::Player();
    const Object& shop = GameDriver::Named("SellShop/BasicZoneYellow");
    // Up to the shop from the plaza, as far as its prompts come up, and seen from behind as the camera starts.
    game->Teleport(shop.Position() - Vec3(0, 0, 4));
    game->Walk(shop.Position(), 0.25f, [] { return Scene::Find<PetSellZone>()->IsPlayerInside(); });
    game->Wait(1);
    // The prompts and the free area ahead are measured once, before a pet is held. The player
    // stays put during the loop, so the same rectangles serve for each kind.
    const Rect prompts[] = {OnScreen::Element(GameDriver::Named("SellSelectedInteractionPanel/Interaction")),
                            OnScreen::Element(GameDriver::Named("SellInventoryInteractionPanel/Interaction"))};
    const Rect ahead = OnScreen::WayAhead(player);
    ASSERT_GT(ahead.Height(), 0);

    PetCollection& pets = *PetCollection::Instance();
    for (const PetDefinition& kind : ShippedKinds()) {
        const PetRecord* pet = pets.Add(&kind, kind.area, EggSizeSystem::MaximumSize, true);
        // The frame between adding and looking lets the model of the new pet appear in the hands.
        game->Step();
        EXPECT_TRUE(OnScreen::HeldInSight(OnScreen::Models(GameDriver::Named("HeldPet")), ahead, prompts)) << kind.id;
        // Taken away before the next kind is added, so that "HeldPet" names the model under test
        // and not an earlier one.
        pets.Remove(pet->Uid);
    }
}

TEST_P(PetWindows, BuyAPlaceFillThePenExchangeAPetAndSellTheRest)
{
    PetCollection& pets = *PetCollection::Instance();
    // Eleven pets against nine places: nine go into the pen and two stay in the inventory, which
    // the sale below counts on.
    for (int i = 0; i < 11; ++i)
        pets.Add(&ShippedKinds()[i], PetArea::Forest, true);
    CashManager::Instance()->Add(20'000);

    game->Click("PetsButton");
    game->Wait(0.4);
    game->Click("BuyPenPlace");
    game->Click("EquipBest");
    EXPECT_TRUE(IsShowing("9/9 Active"));
    // Takes one pet out of the pen, 9 to 8, and so frees the place that the tap below fills again.
    game->Click("PetInventoryRow/Action");
    EXPECT_TRUE(IsShowing("8/9 Active"));
    game->Click("PetsClose");

    // On the left of the screen, where a phone also has its joystick.
    game->Teleport(PetPen::Instance()->Owner().Position() + Vec3(2, 0, -4));
    game->Click("EggSlot_1");
    game->Wait(1);
    game->TapWorld(PetPen::Instance()->Owner().Position() + Vec3(-2, 0, 0));
    EXPECT_EQ(pets.EquippedCount(), 9);

    game->Teleport(GameDriver::Named("SellShop/BasicZoneYellow").Position());
    game->Wait(1);
    EXPECT_TRUE(IsShowing("Inventory pets: 2"));
    game->Click("SellInventoryInteractionPanel/Interaction", 1.6);
    EXPECT_EQ(pets.Pets().size(), 9u);

    game->Click("IndexButton");
    game->Wait(0.5);
    // The index counts kinds discovered, not pets owned, so it still says 11 after two were sold.
    EXPECT_TRUE(IsShowing("Unlocked: 11/" + std::to_string(ShippedKinds().size())));
    game->Click("IndexClose");
    game->Wait(0.3);
    EXPECT_FALSE(IsShowing("Pet Index"));
}
INSTANTIATE_TEST_SUITE_P(, PetWindows, BothControls(), ControlsName);

TEST_F(PetIndex, WhenCompleteShowsEveryKindUnderANameOfItsOwnThatFitsInEveryLanguage)
{
    PetCollection& pets = *PetCollection::Instance();
    for (const PetDefinition& kind : ShippedKinds()) {
        EXPECT_TRUE(kind.worldModel && kind.icon.Exists()) << kind.id;
        // Adding and removing at once is enough, as a discovery outlasts the pet.
        pets.Remove(pets.Add(&kind, kind.area, false)->Uid);
    }
    // The equality below would also hold for a catalog that had lost entries; this lower bound
    // would not.
    EXPECT_GE(pets.DiscoveredPetCount(), 130);
    EXPECT_EQ(pets.DiscoveredPetCount(), std::ssize(ShippedKinds()));

    game->Click("IndexButton");
    game->Wait(0.3);
    const PetIndexPanel& index = *Scene::Find<PetIndexPanel>();
    EXPECT_EQ(std::ssize(index.Zones()), PetAreaCount);
    for (int language = 0; language < GameLanguageCount; ++language) {
        GameLocalization::SetLanguage(static_cast<GameLanguage>(language));
        game->Step();
        for (const Text* label : index.Owner().GetAllInChildren<Text>()) {
            EXPECT_NE(label->text, "???");
            EXPECT_FALSE(label->Overflows()) << label->text;
        }
        // A new set for each language, since two kinds may share a name in just one of them. A
        // repeated name makes insert return false.
        std::set<std::string> names;
        for (const PetDefinition& kind : ShippedKinds())
            EXPECT_TRUE(names.insert(kind.DisplayName()).second) << kind.DisplayName();
    }
}
