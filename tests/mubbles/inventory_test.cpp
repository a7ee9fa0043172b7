/*
 * Checks the inventory, the player's hands, the inventory screen and the carry upgrades against
 * the toy catalog. Creatures enter through Give, TryAdd or PickUp, and Cells prints both rows
 * after a change, with a dot for an empty cell. Restart rebuilds the scene from the prefs, which
 * tells what is stored from what lives for one run, such as the selection. The steps inside a test
 * build on one another, so their order matters.
 */
#include "engine/render/animator.hpp"
#include "mubbles/inventory/carry_upgrades.hpp"
#include "mubbles/inventory/mubble_cell_views.hpp"
#include "mubbles/inventory/mubble_inventory_ui.hpp"
#include "services/ui/windows.hpp"
#include "tests/mubbles/toy_catalog_test.hpp"

namespace {

using Inventory = ToyCatalogTest;

TEST_F(Inventory, FillsPacksAndPullsFromTheBackpack)
{
    Give("ABC");
    EXPECT_EQ(inventory->TryAdd(Kind("R"), 7), MubbleInventory::AddedToBackpack);
    Give("A");
    EXPECT_EQ(inventory->TryAdd(Kind("B"), 1), MubbleInventory::None);

    inventory->SelectSlot(2);
    inventory->RemoveAt(1);
    // The hotbar closes its gap and draws from the backpack, while the backpack keeps its hole:
    // from ABC|RA without B, C moves to cell 1, R comes up to cell 2, and A stays where it was.
    // The selection follows C from cell 2 to 1.
    EXPECT_EQ(Cells(), "ACR|.A");
    EXPECT_EQ(inventory->SelectedIndex(), 1);
    EXPECT_EQ(carrier->CurrentEquippedInventoryIndex(), 1);

    Restart();
    EXPECT_EQ(Cells(), "ACR|.A");
    EXPECT_EQ(inventory->GetEntry(2)->level, 7);
    EXPECT_EQ(inventory->SelectedIndex(), MubbleInventory::None);
}

TEST_F(Inventory, SwapsIntoTheSelectedCellElseTheLast)
{
    Give("AABCR");
    // With nothing selected the last hotbar cell is exchanged, so AAB|CR becomes AAC|BR and the
    // hands stay empty.
    EXPECT_TRUE(inventory->SwapSelectedOrLastWithBackpack(0));
    EXPECT_EQ(Cells(), "AAC|BR");
    EXPECT_FALSE(carrier->IsCarrying());

    inventory->SelectSlot(0);
    inventory->SwapSelectedOrLastWithBackpack(1);
    EXPECT_EQ(Cells(), "RAC|BA");
    EXPECT_EQ(carrier->CurrentMubble(), Kind("R"));
    EXPECT_FALSE(inventory->SwapSelectedOrLastWithBackpack(2));
}

TEST_F(Inventory, LoadsWhatItCanOfADamagedSaveAndTheSelectionFollowsOverHoles)
{
    Give("ABCR");
    // Names match by exact case, so "a" is no kind, and a number in place of a name is dropped
    // too. Loading then closes the two holes, which moves C to cell 0, and the levels -4 and two
    // billion both become 1.
    TovaskSDK::Prefs().SetString("inv_mubble_0", "a", true);
    TovaskSDK::Prefs().SetInt("inv_mubble_1", 5, true);
    TovaskSDK::Prefs().SetInt("inv_mubble_2_level", -4, true);
    TovaskSDK::Prefs().SetInt("backpack_mubble_0_level", 2'000'000'000, true);
    Restart();
    Step();
    ASSERT_EQ(Cells(), "C..|R.");
    EXPECT_EQ(inventory->GetEntry(0)->level, 1);
    EXPECT_EQ(inventory->GetBackpackEntry(0)->level, 1);

    inventory->SwapSelectedOrLastWithBackpack(0);
    inventory->SelectSlot(2);
    ASSERT_EQ(Cells(), "C.R|..");
    // R has to pass over the hole in cell 1 as well as the freed cell 0, so the selected index
    // drops by two.
    inventory->RemoveAt(0);
    EXPECT_EQ(inventory->SelectedIndex(), 0);
    EXPECT_EQ(carrier->CurrentMubble(), Kind("R"));
}

TEST_F(Inventory, WithoutACatalogNothingStoredIsOverwritten)
{
    Give("AB");
    Step();
    base->initialSlots[0]->SetMubble(Kind("R"));
    // BuildScene reads this flag on each restart. It clears just the database pointers of the
    // inventory and the base, so Give still finds C, but what it adds must stay out of the prefs.
    hasCatalog = false;
    Restart();
    Step();
    Give("C");
    EXPECT_EQ(Cells(), "C..|..");

    hasCatalog = true;
    Restart();
    Step();
    EXPECT_EQ(Cells(), "AB.|..");
    EXPECT_EQ(base->GetOccupiedMubbles(), std::vector{Kind("R")});
}

using Hands = ToyCatalogTest;

TEST_F(Hands, EveryChangeIsAnnouncedInOrder)
{
    Step();
    std::string heard;
    carrier->OnPickedUp.Subscribe(*carrier, [&] { heard += "picked "; });
    carrier->OnDropped.Subscribe(*carrier, [&] { heard += "dropped "; });
    carrier->OnCarryStateChanged.Subscribe(*carrier, [&](bool holds) { heard += holds ? "holds " : "empty "; });
    carrier->OnCarryModeChanged.Subscribe(*carrier, [&](PlayerMubbleCarrier::CarryMode mode) {
        heard += std::array{"None ", "Transit ", "Shown "}[static_cast<int>(mode)];
    });
    inventory->OnInventoryChanged.Subscribe(*carrier, [&] { heard += "[changed] "; });
    inventory->OnSelectionChanged.Subscribe(*carrier, [&](int cell) { heard += fmt::format("[{}] ", cell); });

    const auto pickUp = [this](const char* name) { return [this, name] { carrier->PickUp(Kind(name)); }; };
    const auto select = [this](int cell) { return [this, cell] { inventory->SelectSlot(cell); }; };
    const auto store = [this] { carrier->StoreTransitInInventory(); };
    const auto wave = [this] { carrier->Drop(); };
    // Each row starts from the state the row before left. A new pick-up first stores the creature
    // in transit, in the hotbar with a brief selection or in the backpack without one; with both
    // full it is refused and raises nothing. Drop merely puts away a creature shown from a cell,
    // whereas DropOne takes it out of its cell, after which the hotbar closes up.
    const struct {
        std::function<void()> act;
        const char* events;
        const char* cells;
        const char* held;
    } steps[] = {
        {pickUp("A"), "picked holds Transit ", "...|..", "A"},
        {wave, "dropped empty None ", "...|..", ""},
        {pickUp("B"), "picked holds Transit ", "...|..", "B"},
        {pickUp("C"), "[changed] [0] Shown empty None [-1] picked holds Transit ", "B..|..", "C"},
        {select(0), "[0] ", "B..|..", "C"},
        {store, "[changed] [1] Shown ", "BC.|..", "C"},
        {select(0), "holds Shown [0] ", "BC.|..", "B"},
        {wave, "dropped empty None [-1] ", "BC.|..", ""},
        {[this] { Give("AA"); }, "[changed] [changed] ", "BCA|A.", ""},
        {pickUp("R"), "picked holds Transit ", "BCA|A.", "R"},
        {pickUp("B"), "[changed] dropped empty None picked holds Transit ", "BCA|AR", "B"},
        {pickUp("C"), "", "BCA|AR", "B"},
        {[this] { carrier->DropOne(); }, "dropped empty None ", "BCA|AR", ""},
        {select(1), "holds Shown [1] ", "BCA|AR", "C"},
        {[this] { carrier->DropOne(); }, "dropped empty None [changed] [-1] ", "BAA|.R", ""},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        step.act();
        Step();
        EXPECT_EQ(std::exchange(heard, ""), step.events);
        EXPECT_EQ(Cells(), step.cells);
        EXPECT_EQ(carrier->CurrentMubble(), Kind(step.held));
        EXPECT_EQ(std::ssize(carrier->carryPoint->Children()), carrier->CarriedCount());
        EXPECT_EQ(carrier->animator->GetBool("PickUp"), carrier->IsCarrying());
    }
}

using InventoryViews = ToyCatalogTest;

TEST_F(InventoryViews, KeysSelectAndAMissingBackpackIsMade)
{
    Object& row = UI::AddRow(UI::AddScreen("Screen"), "Hotbar", UI::FromBottom(0, 100), 0);
    auto& view = row.Add<MubbleInventoryUI>();
    view.slotsParent = row;
    view.slotTemplate =
        UI::AddRect(Object::CreateTemplate("Cells"), "Cell", UI::Sized(Vec2(80))).Add<MubbleInventorySlotUI>();
    Give("AB");
    Run(0.1);
    EXPECT_EQ(row.GetAllInChildren<MubbleInventorySlotUI>().size(), 2u);
    // Keys 3, 4 and 5 stand for cells 0, 1 and 2. Key 5 leaves the selection at 1 because cell 2
    // is empty, and pressing 3 on the cell already selected clears the selection.
    for (const auto& [key, selected] :
         {std::pair{Key::Digit4, 1}, {Key::Digit5, 1}, {Key::Keypad3, 0}, {Key::Digit3, MubbleInventory::None}}) {
        Press(key);
        EXPECT_EQ(inventory->SelectedIndex(), selected);
    }

    const Object& bag = *row.FindChild("BackpackOpenButton");
    Give("C");
    Run(0.05);
    EXPECT_EQ(bag.LocalScale(), Vec3(1));
    Give("R");
    Run(0.05);
    EXPECT_GT(bag.LocalScale().x, 1);

    Press(Key::Tab);
    Run(0.6);
    const auto cells = view.backpackRoot->GetAllInChildren<MubbleBackpackSlotUI>();
    ASSERT_EQ(cells.size(), 1u);
    Tap(cells[0]->Owner().Get<RectTransform>()->CenterOnScreen().value());
    EXPECT_EQ(Cells(), "ABR|C.");
    Press(Key::Escape);
    Run(0.3);
    EXPECT_FALSE(view.backpackRoot->IsActive());
}

using CarryUpgrades = ToyCatalogTest;

TEST_F(CarryUpgrades, AreSoldAtTheSpotUpToTheLastStep)
{
    Object::Create("Spot").Add<CarryUpgradeTrigger>();
    const auto buy = UI::AddButton(UI::AddScreen("Screen"), "Panel", UI::Sized(Vec2(300)), {.text = "?"});
    const auto& panel = buy.Owner().Add<CarryUpgradePanel>();
    auto& button = buy.Owner().Add<CarryCashButton>();
    button._buyButton = buy.button;
    button._priceText = buy.text;
    Run(0.5);
    EXPECT_TRUE(panel.IsVisible());

    buy.button.Click();
    EXPECT_EQ(buy.text->text, "$500K");
    wallet->SetCash(1e14);
    // Six clicks are one more than there are steps, as the capacity goes from 1 to 6. The extra
    // click costs nothing, and the text keeps the last price.
    for (int click = 0; click < 6; ++click)
        buy.button.Click();
    EXPECT_EQ(buy.text->text, "$25T");
    EXPECT_EQ(wallet->Cash(), 1e14 - 25'751'025'500'000);

    Run(0.5);
    MovePlayerTo({0, 0, 4});
    Run(0.5);
    EXPECT_FALSE(panel.IsVisible());
    Restart();
    EXPECT_EQ(carrier->CarryCapacity(), 6);
}

} // namespace
