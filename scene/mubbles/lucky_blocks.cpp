/*
 * Builds the lucky block feature from one data asset: a manager with the starting count, an opener
 * with its prizes and the look of its show, and a cell in the HUD. BuildLuckyBlocks opens the
 * asset once and hands it to BuildOpener, while BuildCell needs only the HUD. The three parts are
 * not linked to one another here.
 */
#include "scene/mubbles/lucky_blocks.hpp"

#include "engine/core/assets.hpp"
#include "engine/render/model.hpp"
#include "mubbles/lucky_blocks/lucky_block_inventory_slot.hpp"
#include "mubbles/lucky_blocks/lucky_block_manager.hpp"
#include "mubbles/lucky_blocks/lucky_block_opener.hpp"
#include "scene/halo.hpp"
#include "scene/hud_layout.hpp"
#include "scene/mubbles/mubble_content.hpp"
#include "scene/stage.hpp"
#include "services/ui/widgets.hpp"

namespace {

void BuildOpener(const Data& content)
{
    LuckyBlockOpener& opener = Object::Create("LuckyBlockOpener").Add<LuckyBlockOpener>();
    opener.database = &MubbleCatalog();
    for (const Data& row : content["dropTable"].Items()) {
        // The table keeps the catalog entry by address, so the database has to outlive the opener.
        // A row may leave out afterOpenings, which then counts as 0.
        opener.dropTable.push_back(
            {&MubbleDatabase::Named(row["mubble"]), row.Get<float>("chance"), row.Get("afterOpenings", 0)});
    }
    opener.firstTimeGuaranteedDrop = &MubbleDatabase::Named(content["firstPrize"]);
    opener.firstTimeShowoffMubble = &MubbleDatabase::Named(content["firstShowoff"]);
    for (const Data& name : content["commonShowoffs"].Items())
        opener.topMubblesForCommonShowoff.push_back(&MubbleDatabase::Named(name));

    opener.show.luckyBlockTemplate = &Model::Get("lucky_block");
    // To one side, or the player would hide the prize, and near enough for that to be in reach through a wall.
    opener.show.endOffset = {1.2f, 2.2f, 1.1f};
    opener.show.propScale = 1.4f;
    opener.show.shakeStrength = 0.2f;
    opener.show.haloTemplate = Object::CreateTemplate("LuckyBlockHalo");
    AddHalo(*opener.show.haloTemplate, {0, 0.6f, 0.5f});
}

void BuildCell(Object& hud)
{
    // The offset puts the cell's left edge on the left end of the bars. With bars 800 wide and a
    // cell of 100, the middle is at -350 and the cell spans -400 to -300.
    const auto place = UI::At(Anchor::Bottom, {(Hud::LuckyBlockCell - Hud::BarsWidth) / 2, Hud::HotbarHeight},
                              Vec2(Hud::LuckyBlockCell));
    Object& holder = UI::AddRect(hud, "LuckyBlockCell", place);
    Hud::AlongTheBars(holder);
    const auto cell = UI::AddSlot(holder, "LuckyBlockButton", UI::Fill(), Palette::Yellow);
    cell.icon.sprite = Sprite::OfModel("lucky_block");
    // Over the count, which stands in the bottom right corner.
    UI::Place(cell.icon.Rectangle(), UI::Inset({.left = 14, .right = 14, .top = 6, .bottom = 36}));

    // The slot component sits on the holder and gets direct references to the widgets inside it,
    // so the cell has to be built first.
    LuckyBlockInventorySlot& slot = holder.Add<LuckyBlockInventorySlot>();
    slot._openButton = cell.button;
    slot._luckyBlockImage = cell.icon.Owner();
    slot._countText = UI::AddText(cell.Owner(), "Count", UI::FromBottom(6, 44, 9), {},
                                  {.size = UI::ReadableFontSize, .alignment = Anchor::BottomRight});
    slot._hotkeyText = UI::AddKeyHint(cell.Owner(), {});
}

} // namespace

void BuildLuckyBlocks(const Stage& stage)
{
    const Data content = Assets::Open("mubbles/lucky_blocks");
    Object::Create("LuckyBlockManager").Add<LuckyBlockManager>()._initialCount = content.Get<int>("startingBlocks");
    BuildOpener(content);
    BuildCell(stage.hud);
}
