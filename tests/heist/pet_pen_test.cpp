/*
 * Checks what pets do once they are in the pen, from being placed by a tap or by income to
 * roaming, greeting, showing labels and paying, and how further places are bought. Simulated time
 * drives most of it: tests run frames, then read positions, texts and cash. The pen starts with
 * eight places, a limit that applies to taps and EquipBest but not to the fixture's Place, which
 * equips through the collection directly.
 */
#include "heist/pets/pet_actor.hpp"
#include "heist/pets/pet_income_popup_pool.hpp"
#include "heist/pets/pet_pen_capacity_upgrade_button.hpp"
#include "services/shared/saved.hpp"
#include "services/text/game_localization.hpp"
#include "tests/heist/pet_fixture.hpp"

namespace {

class PetPenTest : public PetFixture {
protected:
    static int GreeterCount()
    {
        return static_cast<int>(std::ranges::count_if(Scene::FindAll<PetActor>(), &PetActor::IsGreeting));
    }

    /// How often the first pet leaves the ground by more than its walk does.
    int CountHops(double seconds)
    {
        int hops = 0;
        // Only the change from down to up counts, so a hop that lasts many frames is one hop. The
        // condition returns false throughout, which makes RunUntil use the full time.
        bool wasUp = false;
        RunUntil(
            [&] {
                const bool isUp = Named("PetVisual").LocalPosition().y > 0.3f;
                hops += isUp && !wasUp ? 1 : 0;
                wasUp = isUp;
                return false;
            },
            seconds);
        return hops;
    }
};

} // namespace

TEST_F(PetPenTest, ATapPlacesTheHeldPetOnlyInsideThePenAndWhileThereIsRoom)
{
    int placements = 0;
    Pen().PetPlaced.Subscribe(*wallet, [&] { ++placements; });
    // Eight dogs fill the pen, so the first tap is refused for lack of room. After the upgrade to
    // nine places the second tap fails only because x = 5.3 lies 0.3 m past the edge.
    for (int i = 0; i < 8; ++i)
        Place("dog");
    const std::string ninth = Hatch("fox");
    const Vec3 spot = PenCenter + Vec3(3, 0, 1);
    Step();

    TapGround(spot);
    EXPECT_EQ(placements, 0);
    Pen().IncreaseCapacity();
    TapGround(PenCenter + Vec3(5.3f, 0, 1));
    EXPECT_EQ(placements, 0);
    EXPECT_FALSE(Saved::Flag("firebase_first_pet_placed"));

    TapGround(spot);
    EXPECT_EQ(placements, 1);
    // The record holds the place relative to the pen, (3, 0, 1), while the body stands at (3, 0,
    // 7) in the world. The body gets a wider tolerance because it may already be moving.
    EXPECT_LT(Distance(Pets().Find(ninth)->LocalPosition, {3, 0, 1}), 0.01f);
    EXPECT_LT(Distance(Named("Pet_Fox").Position(), spot), 0.1f);
    EXPECT_TRUE(Saved::Flag("firebase_first_pet_placed"));
}

TEST_F(PetPenTest, EquipBestLaysTheBestEarnersOnAGrid)
{
    const std::string weak = Place("dog");
    std::vector<std::string> foxes;
    foxes.reserve(8);
    for (int i = 0; i < 8; ++i)
        foxes.push_back(Hatch("fox"));
    const std::string best = Hatch("yak");
    // The foxes all earn the same, so the order of their uids decides. After sorting, the last one
    // is the fox left without a place.
    std::ranges::sort(foxes);

    Pen().EquipBest();
    // The eight places go to the yak and seven foxes, 20 + 35 = 55 a second, and the dog that was
    // in the pen returns to the inventory.
    EXPECT_EQ(Pets().EquippedIncomePerSecond(), 20 + 7 * 5);
    EXPECT_EQ(Pets().Find(best)->LocalPosition, Vec3(-3, 0, -2));
    EXPECT_EQ(Pets().Find(foxes[6])->LocalPosition, Vec3(3, 0, 2));
    EXPECT_TRUE(Inventory().ContainsPet(foxes[7]));
    EXPECT_TRUE(Inventory().ContainsPet(weak));
}

TEST_F(PetPenTest, PetsRoamInsideTheInsetAtTheirOwnPaceAndRest)
{
    Place("dog");
    Step();
    const Object& dog = Named("Pet_Dog");
    Bounds visited;
    float longestStep = 0;
    int framesAtRest = 0;
    for (int frame = 0; frame < 3600; ++frame) {
        const Vec3 before = dog.Position();
        Step();
        visited.Encapsulate(dog.Position() - PenCenter);
        longestStep = std::max(longestStep, Distance(before, dog.Position()));
        framesAtRest += before == dog.Position() ? 1 : 0;
    }
    // The longest distance covered in one frame, divided by the frame's length, is the top speed:
    // 1.5 m a second.
    EXPECT_NEAR(longestStep / FrameSeconds, 1.5, 0.05);
    EXPECT_GT(framesAtRest, 300);
    EXPECT_GT(Length(visited.Size()), 6);
    // A size of 8.81 reaches 4.405 m each way from the centre, so the pet stays about 0.6 m inside
    // the 5 m edge.
    EXPECT_TRUE(Bounds::Around({}, {8.81f, 0, 8.81f}).Contains(visited.min));
    EXPECT_TRUE(Bounds::Around({}, {8.81f, 0, 8.81f}).Contains(visited.max));

    // An inset of 7 m is more than half the pen's width, so no room is left and the only point is
    // the centre, at the height asked for.
    const PenArea narrow{Pen().Owner(), Pen().penBounds, 7};
    EXPECT_EQ(narrow.RandomPoint(2), PenCenter + Vec3(0, 2, 0));
}

TEST_F(PetPenTest, APetGreetsAPlayerWhoStaysAndThenRests)
{
    Place("dog");
    Run(3);
    EXPECT_EQ(GreeterCount(), 0);

    MovePlayerTo(PenCenter);
    ASSERT_TRUE(RunUntil([] { return GreeterCount() == 1; }, 1));
    ASSERT_TRUE(RunUntil([] { return Named("PetVisual").LocalPosition().y > 0.3f; }, 10));
    EXPECT_NEAR(FlatDistance(Named("Pet_Dog").Position(), PenCenter), 1.6f, 0.55f);
    ASSERT_TRUE(RunUntil([] { return GreeterCount() == 0; }, 2.5));
    // For almost ten seconds after a greeting the pet does not start another, although the player
    // has not moved.
    EXPECT_FALSE(RunUntil([] { return GreeterCount() > 0; }, 9.9));

    ASSERT_TRUE(RunUntil([] { return GreeterCount() == 1; }, 30));
    // Moving away in the middle of a greeting ends it within a frame.
    MovePlayerTo(PenCenter + Vec3(2.1f, 0, 0));
    Step();
    EXPECT_EQ(GreeterCount(), 0);
}

TEST_F(PetPenTest, ACelebrationWaitsForThePlayerAndThenSkipsTheTimer)
{
    Place("dog");
    Pen().CelebrateHatch(PenCenter);
    // Nobody is near during these two seconds, so the celebration has to be kept, not spent. When
    // the player arrives it starts in the next frame, without the usual wait.
    EXPECT_EQ(CountHops(2), 0);
    MovePlayerTo(PenCenter + Vec3(4, 0, 4));
    Step();
    EXPECT_EQ(GreeterCount(), 1);
    EXPECT_EQ(CountHops(0.8), 1);
}

TEST_F(PetPenTest, LabelsAndPopupsShowOnlyNearThePlayerAndPopupsAreReused)
{
    // 25 foxes are more than the pen's capacity and more than the 20 popups that may exist at
    // once.
    for (int i = 0; i < 25; ++i)
        Place("fox");
    Run(1.05);
    EXPECT_EQ(Scene::FindAll<PetIncomePopup>().size(), 20u);
    EXPECT_EQ(TextOf("PetIncomePopup_20/Sheet/Text"), "+$5");
    const Text& name = *Named("PetWorldLabel/Sheet/Text").Get<Text>();
    EXPECT_TRUE(name.IsEnabled());
    GameLocalization::SetLanguage(GameLanguage::German);
    Step();
    EXPECT_EQ(name.text, "Fuchs");

    MovePlayerTo({0, 0, -20});
    // Payments go on while the player is away: 3.05 seconds in all make three payments of 25 * 5 =
    // 125. The popups are only switched off, so the same 20 are found among the inactive objects.
    Run(2);
    EXPECT_FALSE(name.IsEnabled());
    EXPECT_TRUE(Scene::FindAll<PetIncomePopup>().empty());
    EXPECT_EQ(Scene::FindAll<PetIncomePopup>(Inactive::Include).size(), 20u);
    EXPECT_EQ(wallet->Cash(), 400 + 3 * 125);
}

TEST_F(PetPenTest, PlacesAreSoldAtTheListedPricesAndKept)
{
    const auto buy = UI::AddButton(Named("MenuCanvas"), "Buy", UI::Sized({200, 100}), {.text = "?"});
    buy.Owner().Add<PetPenCapacityUpgradeButton>([&](auto& upgrade) {
        upgrade.priceText = buy.text;
        // With $400 in the wallet the first place is out of reach. A price that is not a number is
        // shown as $0 and costs nothing.
        upgrade.prices = {500, NAN, 2000};
    });
    EXPECT_FALSE(buy.button.interactable);

    wallet->Add(100);
    for (const char* price : {"$500", "$0"}) {
        EXPECT_EQ(buy.text->text, price);
        buy.button.Click();
    }
    // Raising the event directly gets past the disabled button, so the purchase itself has to
    // refuse the $2000 place with an empty wallet.
    buy.button.Clicked.Raise();
    EXPECT_EQ(std::pair(Pen().Capacity(), wallet->Cash()), std::pair(10, 0.0));
    wallet->Add(5000);
    buy.button.Click();
    EXPECT_EQ(buy.text->text, "MAX");
    EXPECT_FALSE(buy.button.interactable);

    Restart();
    EXPECT_EQ(std::pair(Pen().Capacity(), wallet->Cash()), std::pair(11, 3000.0));
    constexpr int most = std::numeric_limits<int>::max();
    // A negative saved level counts as no upgrades, leaving 8 places, and a huge one stops at the
    // largest int instead of overflowing when the 8 are added.
    for (const auto& [stored, capacity] : {std::pair(-3, 8), std::pair(most, most)}) {
        TovaskSDK::Prefs().SetInt(PetPen::CapacityUpgradeLevelSaveKey, stored, true);
        Restart();
        EXPECT_EQ(Pen().Capacity(), capacity);
    }
    EXPECT_FALSE(Pen().IncreaseCapacity());
}
