#include "engine/core/assets.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/ui/rect_transform.hpp"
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

#include <set>

namespace {

using PetWindows = JourneyByEitherControls;
using PetIndex = JourneyTest;
using PetInHands = JourneyTest;

const std::vector<PetDefinition>& ShippedKinds()
{
    return Assets::Require<PetCatalog>(PetCatalog::AssetName).pets;
}

Rect Around(std::span<const Vec2> points)
{
    Rect around{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2& point : points) {
        around.min = glm::min(around.min, point);
        around.max = glm::max(around.max, point);
    }
    return around;
}

/// Where the held pet is drawn, as the box around its model at rest.
Rect HeldPetOnScreen()
{
    const Bounds bounds = GameDriver::Named("HeldPet").Get<MeshRenderer>()->WorldBounds();
    std::vector<Vec2> corners;
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner{i & 1 ? bounds.max.x : bounds.min.x, i & 2 ? bounds.max.y : bounds.min.y,
                          i & 4 ? bounds.max.z : bounds.min.z};
        corners.emplace_back(Camera::Main()->WorldToScreenPoint(corner));
    }
    return Around(corners);
}

Rect OnScreen(const Object& element)
{
    const RectTransform& rectangle = *element.Get<RectTransform>();
    const Rect local = rectangle.LocalRect();
    const Vec2 corners[] = {*rectangle.LocalToScreen(local.min), *rectangle.LocalToScreen(local.max),
                            *rectangle.LocalToScreen({local.min.x, local.max.y}),
                            *rectangle.LocalToScreen({local.max.x, local.min.y})};
    return Around(corners);
}

bool Overlap(const Rect& a, const Rect& b)
{
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

std::string Describe(const Rect& rectangle)
{
    return fmt::format(" at {:.0f}..{:.0f} x {:.0f}..{:.0f}", rectangle.min.x, rectangle.max.x, rectangle.min.y,
                       rectangle.max.y);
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
    const Rect prompts[] = {OnScreen(GameDriver::Named("SellSelectedInteractionPanel/Interaction")),
                            OnScreen(GameDriver::Named("SellInventoryInteractionPanel/Interaction"))};

    // The way ahead: the strip over the player's head, as wide as the player, up to the horizon.
    const Camera& camera = *Camera::Main();
    const Vec3 head = player.Position() + Vec3(0, 1.85f, 0);
    const Rect ahead{Vec2(camera.WorldToScreenPoint(head - Vec3(0.4f, 0, 0))),
                     Vec2(camera.WorldToScreenPoint(head + Vec3(0.4f, 0, 0)).x,
                          camera.WorldToScreenPoint(head + Vec3(0, 0, 1000)).y)};
    ASSERT_GT(ahead.Height(), 0);

    PetCollection& pets = *PetCollection::Instance();
    for (const PetDefinition& kind : ShippedKinds()) {
        const PetRecord* pet = pets.Add(&kind, kind.area, EggSizeSystem::MaximumSize, true);
        game->Step();
        const Rect held = HeldPetOnScreen();
        // Beside the player, and so in sight, but not over its head.
        EXPECT_LT(held.min.x, ahead.max.x + ahead.Width()) << kind.id << Describe(held);
        EXPECT_FALSE(Overlap(held, ahead)) << kind.id << Describe(held);
        for (const Rect& prompt : prompts)
            EXPECT_FALSE(Overlap(held, prompt)) << kind.id << Describe(held);
        pets.Remove(pet->Uid);
    }
}

TEST_P(PetWindows, BuyAPlaceFillThePenExchangeAPetAndSellTheRest)
{
    PetCollection& pets = *PetCollection::Instance();
    for (int i = 0; i < 11; ++i)
        pets.Add(&ShippedKinds()[i], PetArea::Forest, true);
    CashManager::Instance()->Add(20'000);

    game->Click("PetsButton");
    game->Wait(0.4);
    game->Click("BuyPenPlace");
    game->Click("EquipBest");
    EXPECT_TRUE(IsShowing("9/9 Active"));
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
        pets.Remove(pets.Add(&kind, kind.area, false)->Uid);
    }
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
        std::set<std::string> names;
        for (const PetDefinition& kind : ShippedKinds())
            EXPECT_TRUE(names.insert(kind.DisplayName()).second) << kind.DisplayName();
    }
}
