/*
 * Checks the inventory of eggs and pets, first by its own calls and then through the quick bar and
 * backpack views. Slots are spelled as strings, six quick letters and then the first three
 * backpack cells, so one comparison covers contents, order and gaps. Selection events are recorded
 * from the moment a test subscribes. Restart loads the inventory again from the prefs, which shows
 * what was saved and how damaged keys are handled.
 */
#include "heist/eggs/egg_backpack_slot_ui.hpp"
#include "heist/eggs/egg_inventory_slot_ui.hpp"
#include "heist/eggs/egg_inventory_ui.hpp"
#include "services/ui/widgets.hpp"
#include "tests/heist/egg_test.hpp"

namespace {

class EggInventoryTest : public EggTest {
protected:
    /// A letter for each egg's place in the catalog, '*' for a pet and '-' for nothing.
    static std::string Spell(std::span<const EggInventory::Entry> row)
    {
        std::string letters;
        // The letter is the distance from the catalog's first egg, which holds only for eggs of
        // that one array: Kind(2) becomes 'C'.
        for (const auto& entry : row)
            letters += entry.IsEgg() ? static_cast<char>('A' + (entry.egg - Kind())) : entry.IsPet() ? '*' : '-';
        return letters;
    }

    static std::string Quick() { return Spell(Inventory().QuickEntries()); }
    static std::string Backpack() { return Spell(Inventory().BackpackEntries().first(3)); }

    static void AddEggs(int count)
    {
        for (int kind = 0; kind < count; ++kind)
            AddEgg(kind);
    }

    void RecordSelections()
    {
        Inventory().SelectionChanged.Subscribe(Inventory(), [this](int index) { selections.push_back(index); });
    }

    std::vector<int> selections;
};

TEST_F(EggInventoryTest, FillsTheQuickSlotsThenTheBackpackThenRefuses)
{
    // The first six return their slot's index, the next 24 only say that they went to the
    // backpack, and the 31st finds all 30 places taken.
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(AddEgg(), i < 6 ? i : EggInventory::InBackpack);
    EXPECT_EQ(AddEgg(), EggInventory::None);
    EXPECT_EQ(Inventory().TryAddPet("pet"), EggInventory::None);
    EXPECT_EQ(Inventory().BackpackItemCount(), 24);
    EXPECT_EQ(Inventory().SelectedIndex(), EggInventory::None);
}

TEST_F(EggInventoryTest, BringsSizesIntoRange)
{
    // Reads the size back from the quick slot that AddEgg returns, so it works for six eggs at
    // most. The calls below use exactly six.
    const auto stored = [](float size) { return Inventory().GetQuickEntry(AddEgg(0, size))->eggSizeMultiplier; };
    EXPECT_EQ(stored(NAN), 0.4f);
    EXPECT_EQ(stored(INFINITY), 0.4f);
    EXPECT_EQ(stored(5), 3);
    // A fresh roll may itself land on 0.4, so the largest of three is checked.
    EXPECT_GT(std::max({stored(0.2f), stored(0), stored(-INFINITY)}), 0.4f) << "too small a size is rolled anew";
}

TEST_F(EggInventoryTest, RemovingClosesTheGapAndTheSelectionFollowsItsItem)
{
    AddEggs(8);
    Inventory().SelectQuickSlot(2);
    RecordSelections();

    // B goes, C to F move down, and G comes up from the backpack, whose own first cell then stays
    // empty. The selected C goes from 2 to 1, which is announced.
    Inventory().RemoveQuickAt(1);
    EXPECT_EQ(Quick(), "ACDEFG");
    EXPECT_EQ(Backpack(), "-H-");
    EXPECT_EQ(Hands().HeldEgg(), Kind(2));
    // Taking F from behind the selection raises no event. Then C itself goes, which clears the
    // selection with -1, and slot 5 is empty by now, so the last call does nothing.
    Inventory().RemoveQuickAt(4);
    Inventory().RemoveQuickAt(1);
    Inventory().RemoveQuickAt(5);
    EXPECT_EQ(Quick(), "ADEGH-");
    EXPECT_EQ(selections, (std::vector{1, -1}));
    EXPECT_EQ(Hands().HeldEgg(), nullptr);
}

TEST_F(EggInventoryTest, SwapsTheBackpackWithTheSelectedOrElseTheLastQuickSlot)
{
    AddEggs(7);
    const std::string pet = AddPet(true);
    RecordSelections();

    // Cell 2 is empty, so there is nothing to swap. The next call finds no selection and lets F in
    // the last quick slot change places with G.
    EXPECT_FALSE(Inventory().SwapSelectedOrLastWithBackpack(2));
    EXPECT_TRUE(Inventory().SwapSelectedOrLastWithBackpack(0));
    EXPECT_EQ(Quick() + Backpack(), "ABCDEGF*-");
    EXPECT_TRUE(selections.empty());

    Inventory().SelectQuickSlot(1);
    // The selected index stays 1 but its item changes, so the event is raised again with the same
    // number, and the hands go from B to the pet.
    Inventory().SwapSelectedOrLastWithBackpack(1);
    EXPECT_EQ(Quick() + Backpack(), "A*CDEGFB-");
    EXPECT_EQ(selections, (std::vector{1, 1}));
    EXPECT_EQ(Pets().SelectedUid(), pet);
    EXPECT_EQ(Hands().HeldEgg(), nullptr);
}

TEST_F(EggInventoryTest, SynchronizingDropsPetsThatAreGoneAndSeatsThoseWithoutASlot)
{
    for (const char* uid : {"gone", "kept", "gone too"})
        Inventory().TryAddPet(uid);
    AddEggs(5);
    Inventory().SelectQuickSlot(3);
    RecordSelections();

    // The pets at 0 and 2 are dropped, the eggs move up, and D and E leave the backpack, where the
    // new pet takes the first cell. The selected A goes from 3 to 1 in one event, not one for each
    // gap.
    Inventory().SynchronizePets(std::vector<std::string>{"kept", "new"});
    EXPECT_EQ(Quick() + Backpack(), "*ABCDE*--");
    // A pet that has a place is not added twice: the call returns the place it has.
    EXPECT_EQ(Inventory().TryAddPet("kept"), 0);
    EXPECT_EQ(Inventory().TryAddPet("new"), EggInventory::InBackpack);
    EXPECT_EQ(selections, std::vector{1});

    FillInventory();
    Inventory().SynchronizePets(std::vector<std::string>{"kept", "new", "late"});
    EXPECT_TRUE(log.Contains("No free inventory slot for pet late"));
}

TEST_F(EggInventoryTest, SurvivesARestartAndThenAlwaysHasSomethingInHand)
{
    AddEgg(3, 1.75f);
    const std::string pet = AddPet(true);
    AddEggs(5);
    Restart();
    EXPECT_EQ(Quick() + Backpack(), "D*ABCDE--");
    EXPECT_EQ(Pets().SelectedUid(), pet);

    // Empty hands are not kept over a restart: the first slot is selected, here the D of size
    // 1.75.
    Inventory().Deselect();
    Restart();
    EXPECT_EQ(Hands().HeldEgg(), Kind(3));
    EXPECT_EQ(Hands().HeldArea(), PetArea::Lake);
    EXPECT_EQ(Hands().HeldSizeMultiplier(), 1.75f);
}

TEST_F(EggInventoryTest, ADamagedSlotCostsOnlyItself)
{
    AddEggs(2);
    const std::string pet = AddPet(false);
    IPrefs& prefs = TovaskSDK::Prefs();
    // Each broken key has its own fallback: the unknown egg leaves its slot empty, the area
    // becomes Forest, the size 0.4, the second copy of the pet is dropped, and the selection goes
    // to the first filled slot, 1.
    prefs.SetString("egg_inventory_quick_0", "retired_egg", true);
    prefs.SetInt("egg_inventory_quick_1_area", 99, true);
    prefs.SetString("egg_inventory_quick_1_egg_size", "big", true);
    prefs.SetString("egg_inventory_backpack_0_pet_uid", pet, true);
    prefs.SetInt("egg_inventory_selected", 77, true);
    Restart();
    EXPECT_EQ(Quick() + Backpack(), "-B*------");
    EXPECT_EQ(Inventory().SelectedIndex(), 1);
    EXPECT_EQ(Hands().HeldArea(), PetArea::Forest);
    EXPECT_EQ(Hands().HeldSizeMultiplier(), 0.4f);
}

TEST_F(EggInventoryTest, ARunWithoutACatalogLeavesTheStoredInventoryAlone)
{
    AddEggs(3);
    Inventory().SelectQuickSlot(2);
    hasCatalog = false;
    Restart();
    EXPECT_TRUE(log.Contains("EggCatalog is not assigned"));
    // This run starts with an empty inventory, and neither the H nor its selection may be written
    // over the three stored eggs.
    Inventory().SelectQuickSlot(AddEgg(7));
    EXPECT_EQ(Quick(), "H-----");

    hasCatalog = true;
    Restart();
    EXPECT_EQ(Quick(), "ABC---");
    EXPECT_EQ(Inventory().SelectedIndex(), 2);
}

class EggInventoryViews : public EggInventoryTest {
protected:
    void BuildScene() override
    {
        EggTest::BuildScene();
        Object& screen = UI::AddScreen("Screen");
        views = screen.Add<EggInventoryUI>();
        views->quickSlotTemplate = CreateTemplate<EggInventorySlotUI>();
        views->backpackSlotTemplate = CreateTemplate<EggBackpackSlotUI>();
        views->quickSlotTemplate->selectedHighlight = views->quickSlotTemplate->Owner().FindChild("Highlight");
        views->slotsParent = UI::AddRect(screen, "Quick", UI::Fill());
        // Root and content are one object, so closing the backpack also deactivates the parent of
        // its cells.
        views->backpackRoot = views->backpackContent = UI::AddRect(screen, "Backpack", UI::Fill());
    }

    template <typename View>
    static View& CreateTemplate()
    {
        const auto slot = UI::AddSlot(Object::CreateTemplate("Views"), "Slot", UI::Fill());
        View& view = slot.Owner().Add<View>();
        view.button = slot.button;
        view.iconImage = slot.icon;
        return view;
    }

    Ref<EggInventoryUI> views;
};

TEST_F(EggInventoryViews, OnlyFilledQuickSlotsShowAndTheirKeysToggleThem)
{
    Step();
    AddEggs(2);
    Step();
    const auto shown = Scene::FindAll<EggInventorySlotUI>();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1]->iconImage->sprite, Kind(1)->icon);

    RecordSelections();
    // The third slot is empty and its key does nothing. The keypad selects slot 0, the digit for
    // the same slot clears it again with -1, and the last key selects slot 1.
    for (const Key key : {Key::Digit3, Key::Keypad1, Key::Digit1, Key::Digit2})
        Press(key);
    EXPECT_EQ(selections, (std::vector{0, -1, 1}));
    EXPECT_FALSE(shown[0]->selectedHighlight->IsActive());
    EXPECT_TRUE(shown[1]->selectedHighlight->IsActive());
}

TEST_F(EggInventoryViews, TheBackpackFollowsItsKeysAndItsHiddenCellsKeepListening)
{
    const auto isOpenAfter = [&](Key key) {
        Press(key);
        Run(0.3);
        return views->backpackRoot->IsActive();
    };
    EXPECT_FALSE(isOpenAfter(Key::Escape));
    EXPECT_TRUE(isOpenAfter(Key::Tab));
    EXPECT_EQ(Scene::Find<EggBackpackSlotUI>(), nullptr);

    AddEggs(7);
    // No frame is stepped between adding and looking, so the cell must show itself as soon as the
    // inventory changes, although it was inactive until then.
    ASSERT_EQ(Scene::FindAll<EggBackpackSlotUI>().size(), 1u);
    Scene::Find<EggBackpackSlotUI>()->button->Click();
    EXPECT_EQ(Quick() + Backpack(), "ABCDEGF--");

    EXPECT_FALSE(isOpenAfter(Key::I));
    EXPECT_TRUE(isOpenAfter(Key::I));
    EXPECT_FALSE(isOpenAfter(Key::Escape));
}

} // namespace
