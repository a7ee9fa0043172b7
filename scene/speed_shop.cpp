/*
 * Builds the speed shop: the building with its sign, the spot that triggers it, and the window
 * with its rows of upgrades. The content lists the amounts of speed on sale, and each becomes a
 * row whose slot component holds the amount, the texts and the buy button. The rows pass through
 * one set of text groups, and their slots are gathered in the window's panel in the order of the
 * list. Prices and current speeds are not worked out here.
 */
#include "scene/speed_shop.hpp"

#include "engine/render/model.hpp"
#include "engine/ui/canvas.hpp"
#include "player/speed/speed_upgrade_panel.hpp"
#include "player/speed/speed_upgrade_slot.hpp"
#include "player/speed/speed_upgrade_trigger.hpp"
#include "scene/building.hpp"
#include "scene/hud_layout.hpp"
#include "scene/player_content.hpp"
#include "scene/stage.hpp"
#include "services/ui/signs.hpp"
#include "services/ui/windows.hpp"

namespace {

// The window's size is derived from these, so a change here resizes it too.
constexpr Vec2 RowSize{916, 136};
constexpr float RowSpacing = 12;

/// The labels that read alike in every row: the amounts, the speeds and the prices.
struct LikeLabels {
    TextGroup& amounts;
    TextGroup& speeds;
    TextGroup& prices;
};

// The amount is also part of the names of the row and its button, so two equal amounts would give
// two rows of the same name.
SpeedUpgradeSlot& AddSpeedRow(Object& list, int amount, const LikeLabels& like)
{
    const std::string number = std::to_string(amount);
    Object& row = UI::AddPanel(list, "SpeedRow" + number, UI::Sized(RowSize), Palette::Card).Owner();
    UI::AddIcon(row, "Icon", UI::At(Anchor::Left, {72, 0}, Vec2(104)), Sprite("shoe"));
    like.amounts.Add(UI::AddText(row, "Amount", UI::At(Anchor::Left, {186, 0}, {116, 80}), '+' + number,
                                 {.size = 58, .color = Palette::Yellow}));
    // From the left, the icon ends at 124, the amount spans 128 to 244 and the well 256 to 616.
    // The button begins at 916 - 16 - 270 = 630.
    UI::AddPlate(row, "Well", UI::At(Anchor::Left, {436, 0}, {360, 84}), Palette::Well, "pill");
    UI::AddIcon(row, "Arrow", UI::At(Anchor::Left, {436, 0}, Vec2(48)), Sprite("arrow_right"));
    const auto buy = UI::AddButton(row, "BuySpeed" + number, UI::Pinned(Anchor::Right, {-16, 0}, {270, 104}),
                                   {.text = "$0", .fontSize = 48});
    // The slot has two colours of its own for what can and cannot be afforded; greying by the
    // button would cover that difference.
    buy.button.greyWhenDisabled = false;

    SpeedUpgradeSlot& slot = row.Add<SpeedUpgradeSlot>();
    slot._speedAmount = amount;
    // The two speeds lie in the well on either side of the arrow: 272 to 408 and 464 to 600, with
    // the arrow from 412 to 460.
    slot._currentSpeedText = UI::AddText(row, "Current", UI::At(Anchor::Left, {340, 0}, {136, 64}), {}, {.size = 44});
    slot._newSpeedText = UI::AddText(row, "New", UI::At(Anchor::Left, {532, 0}, {136, 64}), {},
                                     {.size = 44, .color = Palette::SpeedText});
    like.speeds.Add(*slot._currentSpeedText);
    like.speeds.Add(*slot._newSpeedText);
    like.prices.Add(*buy.text);
    slot._priceText = buy.text;
    slot._buyButton = buy.button;
    slot._buttonImage = buy.face;
    slot._affordableColor = Palette::Green;
    slot._unaffordableColor = Palette::Grey;
    return slot;
}

void BuildSpeedWindow(const Stage& stage)
{
    const std::vector<int>& amounts = CharacterContent::Get().speedShopRows;
    // Three rows give a height of 3 * 148 + 156 = 600. Each row counts one spacing, so the last
    // one adds to the margin.
    const Vec2 size{RowSize.x + 64, static_cast<float>(amounts.size()) * (RowSize.y + RowSpacing) + 156};
    const auto window = UI::AddWindow(stage.menus, "SpeedShopWindow", UI::At(Anchor::Center, {0, 110}, size),
                                      {.title = "Speed Upgrade", .icon = "lightning", .closeName = "SpeedShopClose"});
    Hud::BesideTheCounters(window.root, &window.close->Owner(), {.keepsCash = true});
    Object& list = UI::AddColumn(window.body, "Rows", UI::Fill(), RowSpacing);

    SpeedUpgradePanel& panel = window.root.Add<SpeedUpgradePanel>();
    panel._closeButton = window.close;
    // The groups sit on the list, above the rows, because each of them spans all rows.
    const LikeLabels like{list.Add<TextGroup>(), list.Add<TextGroup>(), list.Add<TextGroup>()};
    for (const int amount : amounts)
        panel._slots.emplace_back(AddSpeedRow(list, amount, like));
}

} // namespace

void BuildSpeedShop(const Stage& stage)
{
    Object& shop = stage.CreatePlace("SpeedShop");
    Model::Get("speed_shop_floor").Instantiate(&shop, "Floor");
    AddBuilding(shop, "speed_shop", {0, 2.5f, -1.9f}, {5, 5, 2.2f});
    // A player who walks up to the shop sees the sign rise to the day clock at the top of the screen: it gives way a
    // little sooner than other signs, before it gets there.
    Object& sign = UI::AddSign(shop, "Sign", {0, 5.7f, -2}, {.label = "Speed", .icon = "lightning"});
    sign.Get<Canvas>()->minDistance = 15.5f;
    // The building's front is at z = -0.8, so the spot lies 1.4 m before it, where a player can
    // stand.
    shop.CreateChild("SpeedShopSpot", {0, 0, 0.6f}).Add<SpeedUpgradeTrigger>();
    BuildSpeedWindow(stage);
}
