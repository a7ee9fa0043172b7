/*
 * Tests trails from the catalog to the shop window. The manager decides what is owned and worn,
 * the rig on the player shows the matching effect, and the shop builds a row per usable trail that
 * follows the wallet and the language. A deliberately flawed catalog, with a null entry and a
 * repeated id, is shared by all the tests. Restarts check what was saved, and moving the player in
 * and out of reach drives the window.
 */
#include "engine/core/time.hpp"
#include "player/trails/player_trail_visuals.hpp"
#include "player/trails/trail_manager.hpp"
#include "player/trails/trail_shop_panel.hpp"
#include "player/trails/trail_shop_trigger.hpp"
#include "player/trails/trail_slot_ui.hpp"
#include "services/text/game_localization.hpp"
#include "services/ui/widgets.hpp"
#include "tests/support/player_test.hpp"

namespace {

class Trails : public PlayerTest {
protected:
    void BuildScene() override
    {
        Object& character = player->Owner();
        rig = character.Add<PlayerTrailVisuals>();
        // The order matters: each trail's visual index points into this list, Red at 0 and Blue at
        // 1.
        rig->_trailVisuals = {character.CreateChild("Red"), character.CreateChild("Blue")};
        trails = Object::Create("Trails").Add<TrailManager>();
        // The manager gets pointers to the fixture's own definitions, which therefore outlive
        // every restart within a test.
        trails->_trails = {&red, nullptr, &blue, &gift, &secondRed};

        spot = Object::Create("Shop").CreateChild("Spot", {10, 0, 0}).Add<TrailShopTrigger>();
        Object& window = UI::AddRect(UI::AddScreen("Screen"), "Window", UI::Fill());
        shop = window.Add<TrailShopPanel>();
        shop->_content = UI::AddRect(window, "Content", UI::Fill());

        Object& row = UI::AddRect(window, "Row", UI::Fill());
        const auto equip = UI::AddButton(row, "Equip", UI::Fill(), {.text = "Equip"});
        TrailSlotUI& slot = row.Add<TrailSlotUI>();
        slot._cashButton = UI::AddButton(row, "Buy", UI::Fill(), {}).button;
        slot._equipButton = equip.button;
        slot._equipButtonText = equip.text;
        slot._speedMultiplierText = UI::AddText(row, "Multiplier", UI::Fill());
        shop->_slotTemplate = slot;
    }

    // Joins the names of the active effects, so a result of exactly Red also proves that Blue is
    // off.
    std::string ShownEffects() const
    {
        std::string names;
        for (const Object* effect : rig->_trailVisuals)
            names += effect->IsActive() ? effect->Name() : "";
        return names;
    }

    // Indexes the rows on show, not the catalog: the null entry has no row, so red, blue and gift
    // are 0, 1 and 2.
    TrailSlotUI& Row(int index) const { return *shop->_content->Children().at(index)->Get<TrailSlotUI>(); }

    void StandAt(float x, double seconds = 0.3)
    {
        MovePlayerTo({x, 0, 0});
        Run(seconds);
    }

    // The spaces around the id are dropped before use. The purchase is saved under red, and the
    // last definition below counts as its duplicate.
    TrailDefinition red{._id = " red ", ._cashPrice = 100, ._visualIndex = 0};
    TrailDefinition blue{.name = "blue", ._treadmillSpeedMultiplier = 1.5f, ._cashPrice = 350, ._visualIndex = 1};
    // A multiplier below 1 must not slow the treadmill: with this trail worn, the manager reports
    // 1.
    TrailDefinition gift{._id = "gift", ._treadmillSpeedMultiplier = 0.5f, ._ownedFromStart = true};
    TrailDefinition secondRed{._id = "red"};
    Ref<PlayerTrailVisuals> rig;
    Ref<TrailManager> trails;
    Ref<TrailShopTrigger> spot;
    Ref<TrailShopPanel> shop;
};

TEST_F(Trails, BoughtTrailIsPaidOnceWornAtOnceAndKept)
{
    EXPECT_EQ(ShownEffects(), "");
    EXPECT_TRUE(trails->TryPurchaseForCash(&red));
    EXPECT_FALSE(trails->TryPurchaseForCash(&red));
    // 400 - 100 leaves 300, short of the 350 that blue costs.
    EXPECT_FALSE(trails->TryPurchaseForCash(&blue));
    EXPECT_FALSE(trails->ToggleEquip(&blue));
    EXPECT_TRUE(log.Contains("Недостаточно денег для трейла blue. Нужно: $350"));
    EXPECT_EQ(TovaskSDK::Prefs().GetInt("player_trails.owned.red", 0), 1);

    Restart();
    EXPECT_EQ(wallet->Cash(), 300);
    EXPECT_EQ(trails->TreadmillSpeedMultiplier(), 2);
    EXPECT_EQ(ShownEffects(), "Red");

    // Toggling the worn trail takes it off without giving it up, so after the restart it is still
    // owned but the multiplier is back to 1.
    EXPECT_TRUE(trails->ToggleEquip(&red));
    EXPECT_EQ(ShownEffects(), "");
    Restart();
    EXPECT_TRUE(trails->IsOwned(&red));
    EXPECT_EQ(trails->TreadmillSpeedMultiplier(), 1);

    trails->ResetProgress();
    Restart();
    EXPECT_FALSE(trails->IsOwned(&red));
    // Owned from the start, so a reset cannot take it away.
    EXPECT_TRUE(trails->IsOwned(&gift));
}

TEST_F(Trails, BrokenCatalogEntriesKeepTheirPlaceButCannotBeHad)
{
    EXPECT_TRUE(log.Contains("Пустой элемент списка трейлов: индекс 1."));
    EXPECT_TRUE(log.Contains("Дублирующийся id трейла: red."));
    // Numbers count from 1 and include the null entry, so blue at index 2 is number 3.
    EXPECT_EQ(trails->GetTrailNumber(&blue), 3);
    trails->GrantOwnership(&red);
    // Sharing the id red is not enough: ownership goes to the first entry, and the duplicate stays
    // out of reach.
    EXPECT_FALSE(trails->IsOwned(&secondRed));
    EXPECT_FALSE(trails->TryPurchaseForCash(&secondRed));
    EXPECT_FALSE(trails->TryPurchaseForCash(nullptr));
}

TEST_F(Trails, SavedChoiceCountsOnlyIfItNamesAnOwnedTrailExactly)
{
    const std::pair<const char*, const TrailDefinition*> cases[] = {
        {"red", nullptr}, {"Gift", nullptr}, {"gift", &gift}};
    for (const auto& [stored, equipped] : cases) {
        TovaskSDK::Prefs().SetString("player_trails.equipped", stored, true);
        Restart();
        EXPECT_EQ(trails->EquippedTrail(), equipped) << stored;
        EXPECT_EQ(trails->TreadmillSpeedMultiplier(), 1);
    }
}

TEST_F(Trails, RowsFollowPurchasesTheWalletAndTheLanguage)
{
    StandAt(10);
    EXPECT_FALSE(Row(2)._cashButton->Owner().IsActive());
    Row(2)._equipButton->Click();
    EXPECT_EQ(Row(2)._equipButtonText->text, "Unequip");

    EXPECT_TRUE(Row(1)._cashButton->interactable);
    // Buying red also puts it on, which turns the gift's button back to Equip. It leaves 300 in
    // the wallet, so blue at 350 can no longer be bought.
    Row(0)._cashButton->Click();
    EXPECT_EQ(Row(0)._equipButtonText->text, "Unequip");
    EXPECT_EQ(Row(2)._equipButtonText->text, "Equip");
    EXPECT_FALSE(Row(1)._cashButton->interactable);

    EXPECT_EQ(Row(1)._speedMultiplierText->text, "Speed X1.5");
    GameLocalization::SetLanguage(GameLanguage::Russian);
    EXPECT_EQ(Row(0)._speedMultiplierText->text, "Скорость X2");
}

TEST_F(Trails, ShopStaysClosedByHandUntilThePlayerComesBack)
{
    const Object& window = shop->Owner();
    StandAt(6.99f);
    EXPECT_FALSE(window.IsActive());
    StandAt(7.01f);
    EXPECT_TRUE(shop->IsOpen());

    shop->CloseManually();
    // Even a direct request from the spot is refused while the player has not left since closing
    // by hand.
    shop->Show(spot);
    StandAt(9);
    EXPECT_FALSE(window.IsActive());

    StandAt(0);
    Time::SetScale(0);
    StandAt(9);
    // 0.05 s is too short for the closing to finish, so coming back reopens the window halfway
    // through. With the time scale at zero, this also shows that the animation runs on real time.
    StandAt(0, 0.05);
    StandAt(9);
    EXPECT_TRUE(window.IsActive()) << "the closing that was cut short must not switch it off";
    EXPECT_EQ(window.LocalScale(), Vec3(1));

    // Switching the spot off closes the shop even though the player is still within reach.
    spot->SetEnabled(false);
    EXPECT_FALSE(shop->IsOpen());
}

} // namespace
