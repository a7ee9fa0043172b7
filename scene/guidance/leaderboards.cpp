/*
 * Builds two boards of one design at their places in the layout and connects them to a single
 * LeaderboardTexts. AddLeaderboard makes the building, the sheet and the header, and returns the
 * empty table text, which the component receives to fill.
 */
#include "scene/guidance/leaderboards.hpp"

#include "guidance/leaderboard/leaderboard_texts.hpp"
#include "scene/building.hpp"
#include "scene/stage.hpp"
#include "services/ui/signs.hpp"

namespace {

/// Returns the label for its table.
Text& AddLeaderboard(const Stage& stage, const std::string& placeName, const UI::SignStyle& title)
{
    Object& place = stage.CreatePlace(placeName);
    AddBuilding(place, "leaderboard", {0, 2.5f, 0}, {5.8f, 5, 0.5f});

    Object& sheet = UI::AddBoard(place, "Sheet", {0, 2.64f, 0.17f}, {640, 530}, 180);
    // Multiplies the scale the board already has instead of replacing it, so the contents shrink
    // along with the sheet by a fifth.
    sheet.SetLocalScale(sheet.LocalScale() * 0.8f);
    UI::AddPanel(sheet, "Plate", UI::Fill());
    Object& header = UI::AddPanel(sheet, "Header", UI::FromTop(0, 96), title.color).Owner();
    UI::AddPlate(header, "Gloss", UI::Fill(3), Colors::White, "button_gloss");
    // One icon on each side of the title: at 262 from the middle and 84 wide, each covers 220 to
    // 304, inside the sheet's half width of 320.
    for (const float side : {-1.0f, 1.0f})
        UI::AddIcon(header, "Icon", UI::At(Anchor::Center, {262 * side, 2}, Vec2(84)), Sprite(title.icon));
    UI::AddLabel(header, "Title", UI::Inset({.left = 110, .right = 110}), title.label, {.size = 58});

    // The inset of 104 starts the well 8 below the header, which is 96 high.
    Object& well = UI::AddPlate(sheet, "Well", UI::Inset({14, 14, 104, 16}), Palette::Well).Owner();
    return UI::AddText(well, "Table", UI::Inset({14, 10, 10, 8}), {}, {.size = 28, .alignment = Anchor::Left});
}

} // namespace

void BuildLeaderboards(const Stage& stage)
{
    LeaderboardTexts& boards = Object::Create("Leaderboards").Add<LeaderboardTexts>();
    boards.incomeInSecText =
        AddLeaderboard(stage, "IncomeBoard", {.label = "Top Income", .icon = "cash", .color = Palette::Green});
    boards.indexText =
        AddLeaderboard(stage, "IndexBoard", {.label = "Top Index", .icon = "book", .color = Palette::Purple});
}
