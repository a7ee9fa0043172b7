/*
 * Plays the pet windows and the pet installer through a scene, using taps, key presses and stepped
 * time. The fixture builds card, zone and index templates by hand, each kept by the next, and
 * gives the index a small catalog picked to show sorting, duplicates and blanks. Tests hatch or
 * place pets, then read texts, scales and sizes back from named objects. The pet panel has to be
 * open before its rows can be read.
 */
#include "engine/core/instantiate.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/layout.hpp"
#include "heist/eggs/egg_hatch_panel.hpp"
#include "heist/pets/pet_carry_controller.hpp"
#include "heist/pets/pet_income_popup_pool.hpp"
#include "heist/pets/pet_index_card.hpp"
#include "heist/pets/pet_index_panel.hpp"
#include "heist/pets/pet_index_zone_view.hpp"
#include "heist/pets/pet_inventory_panel.hpp"
#include "heist/pets/pet_inventory_row.hpp"
#include "heist/pets/pet_sell_zone.hpp"
#include "services/text/game_localization.hpp"
#include "services/ui/windows.hpp"
#include "tests/heist/pet_fixture.hpp"

namespace {

using Texts = std::vector<std::string>;

class PetWindowsTest : public PetFixture {
protected:
    void BuildScene() override
    {
        PetFixture::BuildScene();

        PetIndexCard& card = Object::CreateTemplate("Card").Add<PetIndexCard>();
        card.icon = UI::AddIcon(card.Owner(), "Icon", UI::Fill());
        card.label = UI::AddText(card.Owner(), "Name", UI::Fill());

        PetIndexZoneView& zone = Object::CreateTemplate("Zone").Add<PetIndexZoneView>();
        zone.Owner().Add<RectTransform>();
        zone.cardTemplate = card;
        zone.title = UI::AddText(zone.Owner(), "Title", UI::Fill());
        zone.count = UI::AddText(zone.Owner(), "Count", UI::Fill());
        zone.grid = UI::AddGrid(zone.Owner(), "Cards", UI::Fill(), {}, 10).Get<GridLayout>();

        PetIndexPanel& index = Object::CreateTemplate("PetIndexUI").Add<PetIndexPanel>();
        index.Owner().Add<RectTransform>().Fill();
        index.catalog = &book;
        index.zoneTemplate = zone;
        index.overlay = UI::AddDimmer(index.Owner(), "Overlay");
        index.panel = UI::AddRect(*index.overlay, "Window", UI::Sized({})).Get<RectTransform>();
        index.totalLabel = UI::AddText(index.panel->Owner(), "Total", UI::Fill());
        index.scroll = UI::AddScrollList(index.panel->Owner()).view;
    }

    static Texts RowTexts()
    {
        Texts texts;
        for (const PetInventoryRow* row : Named("PetPanel").GetAllInChildren<PetInventoryRow>())
            texts.push_back(row->petText->text);
        return texts;
    }

    // The index shows four kinds from these six rows: the second imp and the blank id drop out,
    // and imp stays in the area of its first row. The index holds a pointer to this member, so it
    // must outlive the scene.
    PetCatalog book{{
        {.id = "imp", .area = PetArea::TitanTemple},
        {.id = "rare", .rarity = PetRarity::Rare, .incomePerSecond = 1},
        {.id = "rich", .incomePerSecond = 3},
        {.id = "dog", .displayNameEn = "Dog", .incomePerSecond = 2},
        {.id = "imp", .area = PetArea::Lake},
        {.id = " "},
    }};
};

template <typename... Pieces>
std::vector<std::size_t> CountsOf()
{
    // The pack expands inside braces, giving one count for each type in the order written.
    // Inactive objects count too, so a hidden duplicate is noticed.
    return {Scene::FindAll<Pieces>(Inactive::Include).size()...};
}

} // namespace

TEST_F(PetWindowsTest, TheInstallerAddsEachMissingPieceOnce)
{
    // The pool already exists, and has been handed 25, before the installer runs. The checks below
    // expect no second pool and a distance of 15.
    PetIncomePopupPool::Instance()->Configure(nullptr, 25);
    PetSystemBootstrap::Install();
    EXPECT_EQ((CountsOf<PetCollection, PetIncomePopupPool, PetPen, PetCarryController, PetInventoryPanel, PetIndexPanel,
                        EggHatchPanel, PetSellZone>()),
              std::vector<std::size_t>(8, 1));
    EXPECT_EQ(PetIncomePopupPool::Instance()->maxEffectDistance, 15);
}

TEST_F(PetWindowsTest, PlacedPetsEarnInASceneWithoutPenPlayerOrCanvas)
{
    Place("yak");
    // Swapped in before Restart, so the new scene gets a wallet but no pen, player or canvas. The
    // yak earns 20 a second, so 420 is one payment on top of 400, and 1.1 seconds end before a
    // second one.
    application.buildScene = [this] { wallet = Object::Create("Wallet").Add<CashManager>(); };
    Restart();
    Run(1.1);
    EXPECT_EQ(wallet->Cash(), 420);
    EXPECT_EQ((CountsOf<PetPen, PetCarryController, PetInventoryPanel, PetIndexPanel, PetSellZone>()),
              std::vector<std::size_t>(5, 0));
    EXPECT_TRUE(log.Contains("[PetSellZone] Sell shop zone was not found in the scene."));
}

TEST_F(PetWindowsTest, TheBuiltPanelListsTakesOutAndFillsThePenWhilePaused)
{
    Place("fox");
    const std::string yak = Place("yak");
    Hatch("dog");
    // Opening, tapping and closing must all work with time stopped. The dog is hatched but not
    // placed, so the list starts with yak and fox, 20 + 5 = 25 a second.
    Time::SetScale(0);
    Step();
    EXPECT_EQ(Scene::FindByName("PetPanel"), nullptr);
    Tap(ScreenPointOf("PetsButton"));
    Run(0.4);
    EXPECT_EQ(RowTexts(), (Texts{"Yak ($20/s)", "Fox ($5/s)"}));
    EXPECT_EQ(TextOf("PetPanel/Income"), "Income +$25/s");

    Tap(ScreenPointOf("Action"));
    EXPECT_TRUE(Inventory().ContainsPet(yak));
    Pen().IncreaseCapacity();
    EXPECT_EQ(TextOf("PetPanel/Slots"), "1/9 Active");

    // Brings the yak back and adds the dog, hence three rows. They must change language while the
    // panel stays open.
    Tap(ScreenPointOf("EquipBest"));
    GameLocalization::SetLanguage(GameLanguage::Russian);
    EXPECT_EQ(RowTexts().size(), 3u);
    EXPECT_EQ(RowTexts()[0], "Як ($20/сек)");
    EXPECT_EQ(TextOf("EquipBest/Text"), GameLocalization::Get("Equip Best"));

    Tap(ScreenPointOf("PetPanel/Close"));
    Run(0.3);
    EXPECT_EQ(Scene::FindByName("PetPanel"), nullptr);
}

TEST_F(PetWindowsTest, TheIndexSortsKindsIntoZonesAndRevealsThemAsTheyAreFound)
{
    Step();
    PetIndexPanel& index = *Scene::Find<PetIndexPanel>();
    index.Open();
    Texts ids;
    for (const PetIndexCard* card : index.Owner().GetAllInChildren<PetIndexCard>())
        ids.push_back(card->Definition()->id);
    // Forest comes first: dog and rich share the default rarity and go by rising income, 2 then 3,
    // while rare follows them although it earns only 1. The imp's zone comes after.
    EXPECT_EQ(ids, (Texts{"dog", "rich", "rare", "imp"}));
    EXPECT_EQ(TextOf("TitanTemple/Title"), "Titan Temple");
    EXPECT_EQ(PetIndexPanel::AreaName(PetArea{14}), "14");
    EXPECT_EQ(TextOf("dog/Name"), "???");
    EXPECT_LT(Named("dog/Icon").Get<Image>()->color.r, 0.2f);

    Hatch("dog");
    EXPECT_EQ(TextOf("dog/Name"), "Dog");
    EXPECT_EQ(Named("dog/Icon").Get<Image>()->color, Colors::White);
    EXPECT_EQ(TextOf("Forest/Count"), "1/3");
    EXPECT_EQ(TextOf("Window/Total"), "Unlocked: 1/4");
    GameLocalization::SetLanguage(GameLanguage::German);
    Step();
    EXPECT_EQ(TextOf("Forest/Title"), "Wald");
}

TEST_F(PetWindowsTest, TheIndexPopsItsCardsInAndCannotBeReopenedWhileClosing)
{
    Step();
    PetIndexPanel& index = *Scene::Find<PetIndexPanel>();
    index.Open();
    EXPECT_EQ(index.panel->Size(), Vec2(1420, 900));
    Run(0.28);
    const Object& last = Named("imp");
    EXPECT_GT(Named("dog").LocalScale().x, 0);
    EXPECT_EQ(last.LocalScale().x, 0);

    Press(Key::Escape);
    // Called while the window is closing, when IsOpen is still true. Had it taken effect, the
    // window would not be shut 0.2 seconds later.
    index.Open();
    EXPECT_TRUE(index.IsOpen());
    Run(0.2);
    EXPECT_FALSE(index.IsOpen());
    EXPECT_EQ(last.LocalScale(), Vec3(1));
}

TEST_F(PetWindowsTest, AnIndexSectionFitsItsGridToItsWidth)
{
    Step();
    PetIndexZoneView& zone = Instantiate(*FindTemplate<PetIndexZoneView>("Zone"), &Named("MenuCanvas"));
    zone.Bind(PetArea::Lake, std::vector(12, Kind("dog")));
    struct Case {
        float width;
        int columns;
        float cellWidth;
        float height;
    };
    // Twelve cards make three rows in four columns but six rows in two, so the narrowest section
    // is the tallest. The sizes are read straight after SetSize, with no step between.
    for (const Case& c : {Case{1000, 4, 185.5f, 687.195f}, {1400, 4, 278, 744}, {500, 2, 171, 1200.78f}}) {
        zone.Owner().Get<RectTransform>()->SetSize({c.width, 100});
        EXPECT_EQ(zone.grid->columns, c.columns);
        EXPECT_FLOAT_EQ(zone.grid->cellSize.x, c.cellWidth);
        EXPECT_NEAR(zone.Owner().Get<LayoutElement>()->preferredHeight, c.height, 0.01f);
    }
}
