/*
 * Builds the player's base: grounds with a gate, rows of slots on decks, and a board that sells
 * more slots. BuildMubbleBase creates the PlayerBase and the BaseUpgradeSystem on one object, then
 * BuildFloors walks the base content and files each slot with one or the other: free slots with
 * the base, priced ones with the upgrade system. BuildSlot wires a slot to its labels, pad and
 * buttons and reports its sales to the base. The texts start empty or as "$0", as the components
 * are given references through which to fill them.
 */
#include "scene/mubbles/mubble_base.hpp"

#include "engine/physics/collider.hpp"
#include "engine/render/model.hpp"
#include "mubbles/base/base_slot.hpp"
#include "mubbles/base/base_upgrade_system.hpp"
#include "mubbles/base/player_base.hpp"
#include "scene/mubbles/mubble_content.hpp"
#include "scene/stage.hpp"
#include "services/effects/floating_text_pool.hpp"
#include "services/effects/small_effects.hpp"
#include "services/interaction/prompt_card.hpp"
#include "services/text/number_formatter.hpp"
#include "services/ui/signs.hpp"

namespace {

/// Metres from the camera: a little beyond the player, or the labels of a full base would hide the creatures.
constexpr float FurthestLabel = 14.5f;

/// A solid post at a point of the model, and at its mirror image.
void AddPostPair(Object& figure, Vec3 point)
{
    // Only x is mirrored, and the height is 1 whatever the point's own height: a point at x = 3
    // gives posts at -3 and 3.
    for (const float side : {-1.0f, 1.0f})
        figure.CreateChild("Post", {point.x * side, 1, point.z}).Add<CylinderCollider>();
}

void AddInfo(BaseSlot& slot)
{
    Object& info = UI::AddTag(slot.Owner(), "Info", WorldUp * 2.3f, {220, 92}, FurthestLabel);
    slot.infoRoot = info;
    slot.nameText = UI::AddText(info, "Name", UI::FromTop(0, 36), {}, {.size = 30});
    slot.rarityText = UI::AddText(info, "Rarity", UI::FromTop(32, 28), {}, {.size = 22});
    slot.incomeText = UI::AddText(info, "Income", UI::FromBottom(0, 34), {}, {.size = 28, .color = Palette::CashText});
}

// Reads the slot's collectZoneOffset, so BuildSlot must set that before it calls this.
void AddPile(BaseSlot& slot)
{
    // The offset was raised a metre above the pad for the trigger zone. Flattening it first brings
    // the label back down to 0.42 m.
    const Vec3 overPad = Flat(slot.collectZoneOffset) + WorldUp * 0.42f;
    Object& pile = UI::AddTag(slot.Owner(), "Pile", overPad, {200, 56}, 30);
    slot.collectButtonRoot = pile;
    slot.collectAmountText = UI::AddText(pile, "Amount", UI::Fill(), {}, {.size = 44, .color = Palette::Yellow});

    // The pool is looked up at each collection rather than captured, so a scene without one still
    // collects money and merely shows no floating text.
    slot.onMoneyCollected.Subscribe(slot, [](double amount) {
        if (FloatingTextPool* texts = FloatingTextPool::Instance())
            texts->Spawn('+' + NumberFormatter::Money(amount), Palette::CashText);
    });
}

void AddUpgradeButton(BaseSlot& slot)
{
    Object& sheet = UI::AddTag(slot.Owner(), "Upgrade", WorldUp * 3.12f, {230, 88}, FurthestLabel);
    sheet.Get<Canvas>()->standing = Standing::Board;
    // Multiplies the scale that the tag came with. Setting a plain 0.75 would throw that scale
    // away.
    sheet.SetLocalScale(sheet.LocalScale() * 0.75f);
    const auto upgrade = UI::AddButton(sheet, "UpgradeButton", UI::Fill(), {.icon = "upgrade", .text = "$0"});
    upgrade.Owner().Add<ButtonScaleAnimation>();
    Image& badge =
        UI::AddIcon(upgrade.Owner(), "Badge", UI::At(Anchor::TopRight, {-8, -6}, Vec2(48)), Sprite("circle_outlined"));
    badge.color = Palette::Purple;

    slot.upgradeRoot = sheet;
    slot.upgradeButton = upgrade.button;
    slot.upgradePriceText = upgrade.text;
    slot.upgradeLevelText = UI::AddText(badge.Owner(), "Level", UI::Fill(7), {}, {.size = 28});
}

// Expects the base to exist already, as the slot becomes its child and subscribes it to sales. The
// number goes into the object's name, so it must be unique within the base.
BaseSlot& BuildSlot(PlayerBase& base, int number, Vec3 position)
{
    const Model& model = Model::Get("mubble_base_slot");
    Object& place = base.Owner().CreateChild("BaseSlot" + std::to_string(number), position);
    model.Instantiate(&place, "Pedestal");

    BaseSlot& slot = place.Add<BaseSlot>();
    // The model must have points named "stand" and "pad": value() throws when there is none, so a
    // wrong model stops the build here rather than misplacing the slot.
    slot.placementPoint = place.CreateChild("Stand", model.Point("stand").value());
    // The card's own lift is taken off beforehand, so that a card raised by that much ends up 4.15
    // m above the slot.
    slot.panelPoint = place.CreateChild("PanelPoint", {0, 4.15f - PromptCard::LiftInMetres, 0});
    // Clear of the neighbours and of the pad, so that collecting brings up no prompt.
    slot.detectionRadius = 1.5f;
    slot.collectZoneOffset = model.Point("pad").value() + WorldUp;
    slot.collectZoneSize = {2.2f, 3, 1.5f};
    slot.upgradeCostMultiplier = MubbleBaseContent::Get().upgradeCostMultiplier;
    slot.upgradeIncomeMultiplier = MubbleBaseContent::Get().upgradeIncomeMultiplier;
    slot.onMubbleSold.Subscribe(base, &PlayerBase::OnSlotMubbleSold);
    AddInfo(slot);
    AddPile(slot);
    AddUpgradeButton(slot);
    return slot;
}

// The numbering runs on across the floors: after a floor of four slots, the next one begins with
// BaseSlot5. Putting a slot in the middle of the content therefore renumbers those behind it. Both
// lists are filled in the same order.
void BuildFloors(PlayerBase& base, BaseUpgradeSystem& expansion)
{
    int number = 0;
    for (const MubbleBaseContent::Floor& floor : MubbleBaseContent::Get().floors) {
        Object& deck = floor.model->Instantiate(&base.Owner(), "Floor");
        deck.SetLocalPosition({0, 0, floor.z});
        AddPostPair(deck, floor.model->Point("tower").value());
        for (const MubbleBaseContent::Slot& content : floor.slots) {
            BaseSlot& slot = BuildSlot(base, ++number, {content.x, 0, floor.z});
            // Compares addresses to find the first slot of the floor. This works only while
            // content is a reference into the vector; a copy would never match.
            const bool opensFloor = &content == &floor.slots.front();
            // Tests whether there is a price, not how high it is, so a price of 0 still makes a
            // level to buy. Only the level of a floor's first slot carries the deck. If that slot
            // is free, no level carries it, and the deck is not tied to a purchase.
            if (content.price)
                expansion.upgradeLevels.push_back({*content.price, slot, opensFloor ? &deck : nullptr});
            else
                base.initialSlots.emplace_back(slot);
        }
    }
}

// The position is that of the post's foot on the base's own axes. Post and board share it, so
// moving it moves both.
void AddExpansionBoard(BaseUpgradeSystem& expansion, Vec3 position)
{
    Model::Get("mubble_notice_post").Instantiate(&expansion.Owner(), "Post").SetLocalPosition(position);
    // Seen from the pads, the button stands above the slots' own buttons.
    Object& board = UI::AddBillboard(expansion.Owner(), "Expansion", position + WorldUp * 3.4f, {320, 240}, 30);
    board.SetLocalScale(board.LocalScale() * 0.85f);
    board.Get<Canvas>()->minDistance = 7.2f;
    board.Get<Canvas>()->standing = Standing::Board;
    UI::AddPanel(board, "Plate", UI::Fill());
    UI::AddLabel(board, "Title", UI::FromTop(14, 50, 18), "Expand base", {.size = 38});
    expansion.levelText = UI::AddText(board, "Level", UI::FromTop(62, 50), {}, {.color = Palette::Yellow});
    const auto buy = UI::AddButton(board, "ExpandBase", UI::FromBottom(16, 104, 16), {.icon = "plus", .text = "$0"});
    buy.Owner().Add<ButtonScaleAnimation>();
    expansion.purchaseButton = buy.button;
    expansion.priceText = buy.text;
}

} // namespace

void BuildMubbleBase(const Stage& stage)
{
    const Vec2 size = stage.layout.PlaceNamed("MubbleBase").size;
    Object& place = stage.CreatePlace("MubbleBase");
    const Model& grounds = Model::Get("mubble_base");
    // The gate's point places three things: the pair of posts, the sign over the middle and, by
    // its z alone, the expansion board. A change to the grounds model moves them together.
    const Vec3 gatePost = grounds.Point("gate").value();
    AddPostPair(grounds.Instantiate(&place, "Grounds"), gatePost);
    // Over the middle of the gate, where a camera behind a player in the base sees it between the corners of the
    // screen.
    UI::AddSign(place, "Sign", {0, 5.3f, gatePost.z},
                {.label = "Mubble Base", .icon = "mubble", .color = Palette::Pink});

    PlayerBase& base = place.Add<PlayerBase>();
    base.database = &MubbleCatalog();
    // The layout's size is flat: its y is the depth along z, and the box adds a height of 10.
    base.detectionBoxSize = {size.x, 10, size.y};

    BaseUpgradeSystem& expansion = place.Add<BaseUpgradeSystem>();
    // Both components must be in place before BuildFloors, which adds slots to each of them.
    expansion.playerBase = base;
    BuildFloors(base, expansion);
    // Just inside the gate and beside the way in, under the sign.
    AddExpansionBoard(expansion, {-2.5f, 0, gatePost.z - 0.8f});
}
