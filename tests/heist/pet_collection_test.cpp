/*
 * Checks that the pet collection, the inventory, the pen, the hands and the saved values agree
 * after each kind of change. The central rule is in ExpectEachInOnePlace: a pet that is not
 * equipped takes one inventory slot, an equipped one has one body in the pen, and the held model
 * follows the selection. Tests run a frame with Step() before they compare bodies, and use
 * Restart() to build the scene again from what was saved. The last test applies the rule after
 * each step of a long random run.
 */
#include "engine/render/animator.hpp"
#include "engine/render/model.hpp"
#include "heist/camps/egg_guard.hpp"
#include "heist/eggs/placed_egg.hpp"
#include "heist/pets/pet_actor.hpp"
#include "heist/pets/pet_carry_controller.hpp"
#include "heist/pets/pet_sales.hpp"
#include "heist/pets/pet_visual_factory.hpp"
#include "services/shared/saved.hpp"
#include "tests/heist/pet_fixture.hpp"

#include <random>
#include <set>

namespace {

class PetCollectionTest : public PetFixture {
protected:
    /// Each pet is in one slot or has one body in the pen, and no slot or body is left over.
    static void ExpectEachInOnePlace(const std::set<std::string>& owned)
    {
        // A multiset keeps duplicates, so a pet that sits in two slots is counted twice instead of
        // being merged into one.
        std::multiset<std::string> inSlots;
        for (const auto row : {Inventory().QuickEntries(), Inventory().BackpackEntries()}) {
            for (const EggInventory::Entry& slot : row) {
                if (slot.IsPet())
                    inSlots.insert(slot.petUid);
            }
        }
        std::multiset<std::string> inPen;
        for (const PetActor* actor : Scene::FindAll<PetActor>())
            inPen.insert(actor->PetUid());

        ASSERT_EQ(Pets().Pets().size(), owned.size());
        // Together with the count of one per pet below, this total rules out leftovers: three
        // owned pets spread over four slots and bodies fail here, even if each of the three is
        // found once.
        ASSERT_EQ(inSlots.size() + inPen.size(), owned.size());
        for (const PetRecord& pet : Pets().Pets()) {
            ASSERT_TRUE(owned.contains(pet.Uid));
            // Equipped decides where to look. A pet marked as equipped but still in a slot has a
            // count of 0 in the pen and fails.
            ASSERT_EQ((pet.Equipped ? inPen : inSlots).count(pet.Uid), 1u);
        }
        ASSERT_LE(Pen().EquippedCount(), Pen().Capacity());
        const EggInventory::Entry* held = Inventory().SelectedEntry();
        // With an empty hand the selected uid has to be empty too, and a HeldPet object may exist
        // only while the selected entry is a pet, not an egg.
        ASSERT_EQ(Pets().SelectedUid(), held ? held->petUid : "");
        ASSERT_EQ(Scene::FindByName("HeldPet") != nullptr, held && held->IsPet());
    }
};

} // namespace

TEST_F(PetCollectionTest, ResolvesKindsFromTheCatalogThenFromWhatGuardedEggsDrop)
{
    const PetDefinition retired{.id = "retired"};
    // The null drop and the null egg in the pool below have to be skipped on the way to the
    // retired kind.
    const EggDefinition egg{.petDrops = {{nullptr}, {&retired}}};
    Object& guard = Object::Create("Guard");
    // The guard is inactive, yet the kinds its eggs drop still resolve.
    guard.SetActive(false);
    guard.Add<EggGuard>().eggPool = {nullptr, &egg};

    EXPECT_EQ(Kind("fox")->displayNameEn, "Fox");
    EXPECT_EQ(Kind("retired"), &retired);
    // Ids match by exact case, and an empty id finds nothing.
    EXPECT_EQ(Kind("Fox"), nullptr);
    EXPECT_EQ(Kind(""), nullptr);
    // The pool points at the locals above, so the guard is destroyed and a frame is run while they
    // still exist.
    guard.Destroy();
    Step();
}

TEST_F(PetCollectionTest, ScalesBodiesByKindAndClampedSize)
{
    const PetDefinition big{.visualScale = 2};
    // The scale is the kind's visualScale times a bounded size: 5 is cut to 3 and gives 2 * 3 = 6,
    // while NaN counts as 0.4 and gives 2 * 0.4 = 0.8. A missing kind still gets a body with a
    // finite scale.
    const std::tuple<const PetDefinition*, float, float> cases[] = {
        {&big, 1, 2}, {&big, 5, 6}, {&big, NAN, 0.8f}, {nullptr, 2, 1}};
    for (const auto& [kind, size, scale] : cases)
        EXPECT_EQ(PetVisualFactory::Create(player->Owner(), kind, "Body", size).LocalScale(), Vec3(scale));
}

TEST_F(PetCollectionTest, AnnouncesANewKindInOrderAndSurvivesAThrowingIndexListener)
{
    expectsExceptions = true;
    Step();
    std::string heard;
    Subscriptions listener;
    Inventory().InventoryChanged.Subscribe(listener, [&] { heard += "slots "; });
    Inventory().SelectionChanged.Subscribe(listener, [&] { heard += "slot "; });
    Pets().Changed.Subscribe(listener, [&] { heard += "changed "; });
    // Subscribed ahead of the listener that writes "index ", so that word in the result shows that
    // a throw does not stop the listeners after it.
    Pets().IndexChanged.Subscribe(listener, [] { throw std::runtime_error("broken listener"); });
    Pets().IndexChanged.Subscribe(listener, [&] { heard += "index "; });
    Pets().SelectionChanged.Subscribe(listener, [&] { heard += "held "; });
    Pets().PetAdded.Subscribe(listener, [&](const PetRecord&, int slot) { heard += std::to_string(slot); });

    Hatch("dog");
    // The final 0 is the slot number from PetAdded, which comes after all the other events. The
    // exchange also empties the text for the next round.
    EXPECT_EQ(std::exchange(heard, {}), "slots changed index held slot 0");
    // Five more dogs bring the total to six and fill the quick slots. The seventh is reported with
    // a negative number and leaves the selection alone, so neither "held" nor "slot" is heard, and
    // "index" is missing because the kind is already known.
    for (int i = 0; i < 5; ++i)
        Hatch("dog");
    const std::string held = Pets().SelectedUid();
    heard.clear();
    Hatch("dog");
    EXPECT_EQ(heard, "slots changed -2");
    EXPECT_EQ(Pets().SelectedUid(), held);
}

TEST_F(PetCollectionTest, AFullOrReservedInventoryRefusesPetsAndChangesNothing)
{
    const std::string placed = Place("dog");
    // A reserved slot no longer counts as free, so FillInventory stops with that slot still empty
    // and the calls below have to be refused all the same.
    ASSERT_TRUE(Inventory().TryReserveSlot(*wallet));
    FillInventory();

    EXPECT_EQ(Pets().Add(Kind("fox"), PetArea::Forest, true), nullptr);
    EXPECT_FALSE(Pets().HasDiscovered(Kind("fox")));
    EXPECT_FALSE(Pen().Unequip(placed));
    // A placed pet needs a slot before it can be held, so selecting it fails for the same reason
    // as taking it out of the pen.
    EXPECT_FALSE(Pets().Select(placed));
    EXPECT_EQ(Pets().Pets().size(), 1u);
    EXPECT_EQ(Pets().EquippedCount(), 1);
}

TEST_F(PetCollectionTest, PaysForPlacedPetsOncePerWholeSecond)
{
    int payments = 0;
    Pets().IncomeTick.Subscribe(*wallet, [&] { ++payments; });
    // Size 1 earns 2.5 times the $5 a second of the smallest size, 0.4, so this fox brings in
    // $12.50 a second.
    const std::string uid = Pets().Add(Kind("fox"), PetArea::Forest, 1, false)->Uid;
    Run(2, 0.25);
    EXPECT_EQ(payments, 0);

    Pets().Equip(uid, {});
    // Of these 3.5 seconds three are paid and the half is carried over, so the half second run
    // further down completes the fourth payment. The two seconds before the pet was placed count
    // for nothing.
    Run(3.5, 0.25);
    EXPECT_EQ(payments, 3);
    EXPECT_EQ(wallet->Cash(), 400 + 3 * 12.5);
    Run(0.5, 0.25);
    EXPECT_EQ(payments, 4);
}

TEST_F(PetCollectionTest, KeepsPetsHandsAndDiscoveriesOverARestart)
{
    const std::string sold = Hatch("yak");
    // Area, size and position all differ from what Hatch and Place give, so a value lost in saving
    // would show after the restart.
    const std::string placed = Pets().Add(Kind("fox"), PetArea::Snow, 1.5f, false)->Uid;
    Pets().Equip(placed, {1, 0, -2});
    const std::string held = Hatch("dog");
    Pets().Remove(sold);
    // Records are saved by position. With one of three pets gone, only positions 0 and 1 are in
    // use, and position 2 must not keep an old uid that could bring a pet back.
    EXPECT_EQ(Saved::String("pet_collection_2_uid"), "");

    Restart();
    Step();
    const PetRecord& fox = *Pets().Find(placed);
    EXPECT_EQ(std::tuple(fox.Definition, fox.Area, fox.SizeMultiplier, fox.Equipped, fox.LocalPosition),
              std::tuple(Kind("fox"), PetArea::Snow, 1.5f, true, Vec3(1, 0, -2)));
    EXPECT_EQ(Pets().SelectedUid(), held);
    // The sold yak still counts as discovered, which makes three kinds with two pets owned.
    EXPECT_EQ(Pets().DiscoveredPetCount(), 3);
    ExpectEachInOnePlace({placed, held});
    EXPECT_TRUE(log.Lines(Log::Level::Error).empty());
}

TEST_F(PetCollectionTest, ADamagedValueCostsOnlyWhatItDescribes)
{
    // The saved positions follow the order of creation: the placed dog is 0, the two foxes are 1
    // and 2, and the yak is 3. The values below are damaged by these numbers.
    const std::string astray = Place("dog");
    Hatch("fox");
    Hatch("fox");
    const std::string sound = Hatch("yak");
    auto& prefs = TovaskSDK::Prefs();
    // The stored count is far beyond the four real records, so loading must neither run that long
    // nor give up.
    prefs.SetInt("pet_collection_count", 2'000'000'000, true);
    // The selected uid names a pet in the pen, which cannot be in the hands as well.
    prefs.SetString("pet_collection_selected", astray, true);
    prefs.SetFloat("pet_collection_0_x", 1e30f, true);
    prefs.SetString("pet_collection_0_size", "huge", true);
    prefs.SetInt("pet_collection_0_area", 99, true);
    prefs.SetString("pet_collection_1_definition", "unicorn", true);
    // Record 2 now repeats the uid of record 0, and record 1 names an unknown kind. Both foxes are
    // dropped, while the dog keeps its place and loses only its bad values.
    prefs.SetString("pet_collection_2_uid", astray, true);

    Restart();
    Step();
    ExpectEachInOnePlace({astray, sound});
    EXPECT_EQ(Pets().Find(astray)->SizeMultiplier, 0.4f);
    EXPECT_EQ(Pets().Find(astray)->Area, PetArea::Forest);
    // The saved x of 1e30 must not carry the body out of the pen.
    EXPECT_TRUE(Pen().Area().ContainsXZ(Named("Pet_Dog").Position()));
}

TEST_F(PetCollectionTest, TheHandsFollowTheSelectionAndLoseTheirPetForGood)
{
    Step();
    PetCarryController& hands = *PetCarryController::Instance();
    const Animator& pose = *player->Owner().GetInChildren<Animator>();
    const std::string kept = Hatch("dog");
    const std::string lost = Hatch("fox");
    EXPECT_TRUE(pose.GetBool("PickUp"));

    // Hatch selects each new pet, so the fox is in the hands here. Once it is put away there is
    // nothing to lose, and LoseSelectedPet returns false without touching either pet.
    hands.Deselect();
    EXPECT_FALSE(pose.GetBool("PickUp"));
    EXPECT_FALSE(hands.LoseSelectedPet());
    EXPECT_FALSE(hands.Select("nobody"));
    EXPECT_TRUE(hands.Select(lost));
    EXPECT_TRUE(hands.LoseSelectedPet());
    Step();
    ExpectEachInOnePlace({kept});
}

TEST_F(PetCollectionTest, EveryPetIsInExactlyOnePlaceThroughALongRandomRun)
{
    std::set<std::string> owned;
    // The engine's own numbers start over with every restart.
    std::mt19937 dice(7);
    // The limit must not be zero, since it is the divisor. The one caller with a variable limit
    // checks first that owned is not empty.
    const auto below = [&](std::size_t limit) { return static_cast<int>(dice() % limit); };
    const auto sell = [&](PetSales::SellAction action) {
        // The offer is read before the sale, because afterwards the sold pets are gone from the
        // collection and could not be struck from owned.
        for (const std::string& uid : PetSales::OfferFor(action, Pets()).uids)
            owned.erase(uid);
        PetSales::Sell(action, Pets());
    };
    int refusedHatches = 0;
    int stepsWithFullPen = 0;

    // Eggs in the pen hatch too, and the inventory may fill while one is opening.
    EggDefinition& egg = eggs.eggs[0];
    const auto giveEggItsDrops = [&] {
        egg.worldModel = &Model::Get("egg_forest_1");
        egg.petDrops = {{Kind("dog")}, {Kind("fox")}, {Kind("yak")}};
    };
    // Fills the egg for the scene that already exists; the copy stored in beforeScene repeats this
    // for every scene that Restart builds.
    giveEggItsDrops();
    // Models and kinds are those of the run.
    application.beforeScene.emplace_back(giveEggItsDrops);
    // A Ref turns false once its egg is gone, which is how a finished opening is noticed below.
    std::vector<Ref<PlacedEgg>> opening;
    int hatchedFromEggs = 0;
    int refusedOpenings = 0;
    int revealsIntoTheLastSlot = 0;

    for (int step = 0; step < 3000; ++step) {
        // Each branch takes the rolls up to its bound, so its share is the distance from the bound
        // before: 28 of 200, or 14%, open an egg, while only roll 199 sells the whole inventory.
        const int roll = below(200);
        if (roll < 28) {
            EggPen& eggPen = *Scene::Find<EggPen>();
            PlacedEgg* waiting = nullptr;
            // Takes the first egg that is not opening yet, so one left by a refused attempt or a
            // restart is tried again before another is planted.
            for (const Ref<PlacedEgg>& planted : eggPen.PlacedEggs()) {
                if (planted && !planted->IsOpening() && !waiting)
                    waiting = planted.Get();
            }
            if (!waiting) {
                const Vec3 spot =
                    PenCenter + Vec3(static_cast<float>(below(9) - 4), 0, static_cast<float>(below(9) - 4));
                // The ready time is Unix second 1, long past, so only a lack of room can refuse
                // the opening. The spot lies at most 4 m from the centre on each axis, inside the
                // 5 m edge.
                waiting = &PlacedEgg::Create(&eggPen, eggPen.Owner(), spot, &egg, PetArea::Lake, {}, 1, 0.4f);
                eggPen.RegisterPlacedEgg(*waiting);
            }
            const bool hadRoom = Inventory().HasFreeSlot();
            ASSERT_EQ(waiting->TryOpen(), hadRoom);
            if (hadRoom)
                opening.emplace_back(*waiting);
            refusedOpenings += hadRoom ? 0 : 1;
        } else if (roll < 56) {
            const bool hadRoom = Inventory().HasFreeSlot();
            const PetDefinition* kind = Kind(std::array{"dog", "fox", "yak"}[below(3)]);
            const PetRecord* pet = Pets().Add(kind, PetArea::Lake, 0.4f * static_cast<float>(1 + below(3)), true);
            ASSERT_EQ(pet != nullptr, hadRoom);
            if (pet)
                owned.insert(pet->Uid);
            refusedHatches += pet ? 0 : 1;
        } else if (roll < 62) {
            Inventory().TryAdd(&eggs.eggs[0], PetArea::Forest, 1);
        } else if (roll < 80) {
            // Only eggs are thrown away here. Removing a pet's slot would break the match with
            // owned.
            if (const EggInventory::Entry* held = Inventory().SelectedEntry(); held && held->IsEgg())
                Inventory().RemoveQuickAt(Inventory().SelectedIndex());
        } else if (roll < 105) {
            Pen().TryPlaceSelectedPet(Camera::Main()->WorldToScreenPoint(PenCenter + Vec3(3, 0, 0)));
        } else if (roll < 125) {
            if (!owned.empty())
                Pen().Unequip(Pets().Pets()[below(owned.size())].Uid);
        } else if (roll < 155) {
            // Gives -1 to 5, so a number below the first slot is tried too.
            Inventory().SelectQuickSlot(below(7) - 1);
        } else if (roll < 175) {
            Inventory().SwapSelectedOrLastWithBackpack(below(24));
        } else if (roll < 187) {
            sell(PetSales::SellAction::Selected);
        } else if (roll < 196) {
            Pen().EquipBest();
        } else if (roll < 199) {
            // A reveal cut short leaves its egg in the pen, unopened.
            Restart();
            // The restart ends the old eggs as well, and their dead Refs would otherwise be
            // counted as reveals.
            opening.clear();
        } else {
            sell(PetSales::SellAction::Inventory);
        }
        Step();
        // Eggs that vanished during this frame must match the pets that are new to owned. The
        // insert below also records those pets before the rule is checked.
        const auto revealed = std::erase_if(opening, [](const Ref<PlacedEgg>& planted) { return !planted; });
        std::size_t arrived = 0;
        for (const PetRecord& pet : Pets().Pets())
            arrived += owned.insert(pet.Uid).second ? 1 : 0;
        ASSERT_EQ(arrived, revealed) << "step " << step << ": every egg that opened gave its pet";
        hatchedFromEggs += static_cast<int>(revealed);
        revealsIntoTheLastSlot += revealed > 0 && !Inventory().HasFreeSlot() ? 1 : 0;
        stepsWithFullPen += Pen().EquippedCount() == Pen().Capacity() ? 1 : 0;
        // A fatal assertion only leaves the helper it is in; this wrapper makes it end the test
        // too.
        ASSERT_NO_FATAL_FAILURE(ExpectEachInOnePlace(owned)) << "step " << step << ", roll " << roll;
    }
    // These floors make sure the run really met the rare cases. Without them a change to the rolls
    // could leave the checks with nothing to test.
    EXPECT_GT(refusedHatches, 20);
    EXPECT_GT(hatchedFromEggs, 20);
    EXPECT_GT(refusedOpenings, 40);
    EXPECT_GT(revealsIntoTheLastSlot, 10);
    EXPECT_GT(stepsWithFullPen, 200);
}
