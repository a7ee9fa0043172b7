/*
 * Fills one zone's section with cards and lays it out by its width. Bind makes the cards, then
 * calls Resize and Refresh. Later Resize follows the Resized signal and enabling, while Refresh
 * updates the cards and the count and returns that count for the panel's total.
 */
#include "heist/pets/pet_index_zone_view.hpp"

#include "engine/core/instantiate.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "heist/pets/pet_collection.hpp"
#include "heist/pets/pet_index_card.hpp"
#include "heist/pets/pet_index_panel.hpp"
#include "services/ui/optional_parts.hpp"

#include <fmt/core.h>

namespace {

/// Beside the banner: from its width to the grid's left edge, and all that the grid does not get.
constexpr float GridIndent = 30;
constexpr float SideRoom = 48;
/// Above and below the grid together.
constexpr float HeadRoom = 94;
constexpr float MinHeight = 260;

void SetLeftEdge(RectTransform* rectangle, float x)
{
    if (rectangle)
        rectangle->SetOffsetMin({x, rectangle->OffsetMin().y});
}

} // namespace

void PetIndexZoneView::Setup(Parts parts)
{
    title = parts.title;
    count = parts.count;
    progress = parts.progress;
    progressRect = parts.progress.Owner().Get<RectTransform>();
    banner = parts.banner;
    grid = parts.grid;
    cardTemplate = parts.cardTemplate;
    bannerImage = parts.bannerImage;
    zoneIcon = parts.zoneIcon;
    styles = std::move(parts.styles);
    Refresh(nullptr);
}

// Cards are appended to those already there, so a section is bound once. A zone without a style
// keeps the icon it has.
void PetIndexZoneView::Bind(PetArea zone, std::span<const PetDefinition* const> kinds)
{
    area = zone;
    if (const auto style = std::ranges::find(styles, zone, &ZoneStyle::area); zoneIcon && style != styles.end())
        zoneIcon->sprite = style->icon;
    for (const PetDefinition* kind : kinds)
        cards.emplace_back(Instantiate(*cardTemplate, &grid->Owner()))->Bind(kind);
    // The number of cards has changed though the width may not have. Resetting this gets past the
    // width test in Resize, so the height is worked out again.
    lastWidth = -1;
    Resize();
    Refresh(nullptr);
}

int PetIndexZoneView::Refresh(const PetCollection* collection)
{
    int discoveredCount = 0;
    for (PetIndexCard* card : cards) {
        const bool discovered = collection && collection->HasDiscovered(card->Definition());
        card->Refresh(discovered);
        discoveredCount += discovered ? 1 : 0;
    }
    SetText(title, PetIndexPanel::AreaName(area));
    SetText(count, fmt::format("{}/{}", discoveredCount, cards.size()));
    if (progress)
        progress->SetValueWithoutNotify(
            InverseLerp(0, static_cast<float>(cards.size()), static_cast<float>(discoveredCount)));
    return discoveredCount;
}

// Example with width 1000, spacing 10 and ten cards: the banner is 180 wide and the grid starts at
// 210. Four columns leave (1000 - 180 - 48 - 30) / 4 = 185.5 per cell, about 191 high. Three rows
// with two gaps take about 593, so the section asks for about 687.
void PetIndexZoneView::Resize()
{
    const float width = Owner().GetOrAdd<RectTransform>().Size().x;
    // A width below 100 is not laid out at all. The comparison with the last width also ends the
    // loop in which a new preferred height could raise Resized again.
    if (!grid || width < 100 || std::abs(width - lastWidth) < 0.5f)
        return;
    lastWidth = width;

    const float bannerWidth = std::clamp(0.18f * width, 100.0f, 210.0f);
    if (banner)
        banner->SetSize({bannerWidth, banner->Size().y});
    SetLeftEdge(grid->Owner().Get<RectTransform>(), bannerWidth + GridIndent);
    SetLeftEdge(progressRect, bannerWidth + GridIndent);

    grid->columns = width >= 850 ? 4 : width >= 610 ? 3 : 2;
    const auto columns = static_cast<float>(grid->columns);
    const float cellWidth = (width - bannerWidth - SideRoom - grid->spacing.x * (columns - 1)) / columns;
    grid->cellSize = {cellWidth, std::min(cellWidth * 1.03f, 210.0f)};

    const float rows = std::ceil(static_cast<float>(cards.size()) / columns);
    // Without cards there are no rows, and the maximum keeps the number of gaps from becoming -1.
    // The section then gets MinHeight.
    const float gridHeight = grid->cellSize.y * rows + grid->spacing.y * std::max(rows - 1, 0.0f);
    Owner().GetOrAdd<LayoutElement>().preferredHeight = std::max(MinHeight, gridHeight + HeadRoom);
}

void PetIndexZoneView::Wake()
{
    Owner().GetOrAdd<RectTransform>().Resized.Subscribe(*this, &PetIndexZoneView::Resize);
}

void PetIndexZoneView::OnEnabled()
{
    lastWidth = -1;
    Resize();
}
