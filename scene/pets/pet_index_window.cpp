#include "scene/pets/pet_index_window.hpp"

#include "engine/ui/canvas.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/slider.hpp"
#include "heist/pets/pet_index_card.hpp"
#include "heist/pets/pet_index_panel.hpp"
#include "heist/pets/pet_index_zone_view.hpp"
#include "scene/hud_layout.hpp"
#include "scene/stage.hpp"
#include "services/effects/small_effects.hpp"
#include "services/ui/windows.hpp"

namespace {

Slider& AddProgress(Object& parent, std::string name, const UI::Placement& placement)
{
    Image& fill = UI::AddBar(parent, std::move(name), placement);
    Slider& progress = fill.Owner().Parent()->Add<Slider>();
    progress.fill = fill.Rectangle();
    progress.interactable = false;
    return progress;
}

PetIndexCard& BuildCardTemplate()
{
    Object& root = Object::CreateTemplate("PetIndexCard");
    root.Add<RectTransform>();
    PetIndexCard& card = root.Add<PetIndexCard>();
    Image& rarity = UI::AddPanel(root, "Rarity", UI::Fill());
    UI::AddPlate(root, "Paper", UI::Inset({.left = 12, .right = 12, .top = 12, .bottom = 54}), Colors::White);
    card.back = UI::AddPlate(root, "Back", UI::Inset({.left = 12, .right = 12, .top = 12, .bottom = 54}));
    Image& icon = UI::AddIcon(root, "Icon", UI::Inset({.top = 6, .bottom = 48}));
    // A long name takes a second line, over the foot of the picture, and the longest a third.
    Text& name = UI::AddText(root, "Name", UI::FromBottom(14, 108, 8), {},
                             {.size = 28, .alignment = Anchor::Bottom, .wrap = true});
    card.Setup(icon, name, rarity,
               {Palette::Grey, Palette::Green, Palette::Blue, Palette::Purple, Palette::Yellow, Palette::Red});
    return card;
}

PetIndexZoneView& BuildZoneTemplate()
{
    Object& root = Object::CreateTemplate("PetIndexZone");
    root.Add<RectTransform>();
    root.Add<LayoutElement>();
    UI::AddPanel(root, "Plate", UI::Fill(), Palette::Card);
    std::vector<PetIndexZoneView::ZoneStyle> styles;
    styles.reserve(std::size(AllPetAreas));
    for (const PetArea area : AllPetAreas)
        styles.push_back({.area = area, .icon = Sprite("zone_" + std::string(NameOf(area)))});

    // The section moves the left edges of its grid and its bar, and sets the banner's width.
    const auto column = UI::At(Anchor::TopLeft, {18, -18}, {210, 272}, Anchor::TopLeft);
    Image& banner = UI::AddPlate(root, "Banner", column, Palette::Well);
    Image& icon = UI::AddIcon(banner.Owner(), "Icon", UI::FromTop(14, 150, 14));
    // Room for two lines, and for the longest word of a zone's name.
    Text& title = UI::AddText(banner.Owner(), "Title", UI::FromBottom(4, 104, 2), {}, {.size = 36, .wrap = true});

    Slider& progress = AddProgress(root, "Progress", UI::FromTop(18, 46, 18));
    // The digits are far shorter than the room that a line is given, and stay on the bar.
    Text& count = UI::AddText(progress.Owner(), "Count", UI::Inset({.left = 2, .right = 2, .top = -8, .bottom = -8}),
                              {}, {.size = 28});
    GridLayout& grid =
        *UI::AddGrid(root, "Cards", UI::Inset({.right = 18, .top = 76, .bottom = 18}), Vec2(200), 10).Get<GridLayout>();
    grid.alignment = Anchor::TopLeft;

    PetIndexZoneView& zone = root.Add<PetIndexZoneView>();
    zone.Setup({.title = title,
                .count = count,
                .progress = progress,
                .banner = banner.Rectangle(),
                .grid = grid,
                .cardTemplate = BuildCardTemplate(),
                .bannerImage = banner,
                .zoneIcon = icon,
                .styles = std::move(styles)});
    return zone;
}

} // namespace

void BuildPetIndexTemplate(const Stage& stage)
{
    Object& root = Object::CreateTemplate(std::string(PetIndexPanel::TemplateName));
    // The window fits itself into this area less a margin; the area reaches that far past the sides of the screen,
    // so that the window keeps the size it was built at on a 4:3 screen too, where it covers the right column and its
    // badges whole.
    UI::Place(root.Add<RectTransform>(), UI::Span(Anchor::BottomLeft, Anchor::TopRight, {-24, 0}, {24, 0}));
    PetIndexPanel& index = root.Add<PetIndexPanel>();
    // So that the last of some 140 cards is there before anyone has scrolled to it.
    index.cardRevealInterval = 0.015f;

    // In the right column of the HUD, which the copy of the template goes on using.
    const auto open = UI::AddMenuButton(stage.hud, "IndexButton", Hud::InRightColumn(-510),
                                        {.color = Palette::Purple, .icon = "book", .text = "Index"});
    open.Owner().Add<ButtonScaleAnimation>();

    Object& overlay = UI::AddDimmer(root, "IndexOverlay");
    // Over the other windows of the menu canvas, whichever was opened last.
    overlay.Add<Canvas>().sortOrder = 15;
    const auto window =
        UI::AddWindow(overlay, "IndexWindow", UI::Sized({1420, 900}),
                      {.title = "Pet Index", .icon = "book", .accent = Palette::Purple, .closeName = "IndexClose"});
    Hud::BesideTheCounters(window.root, &window.close->Owner(), {.dimsTheGame = true});
    // The index closes itself on Escape.
    window.menu.closesOnEscape = false;

    Text& subtitle = UI::AddText(window.body, "Subtitle", UI::Span(Anchor::TopLeft, Anchor::Top, {8, -56}, {-16, 0}),
                                 {}, {.size = 34, .color = Palette::QuietText, .alignment = Anchor::Left});
    Slider& total = AddProgress(window.body, "Total", UI::Span(Anchor::Top, Anchor::TopRight, {0, -56}));
    Text& count = UI::AddText(total.Owner(), "Count", UI::Fill(4), {}, {.size = 34});
    const auto list = UI::AddScrollList(window.body, UI::Inset({.top = 70}), 12);

    index.Setup({.overlay = overlay,
                 .panel = *window.root.Get<RectTransform>(),
                 .openButton = open.button,
                 .closeButton = *window.close,
                 .openLabel = *open.text,
                 .title = window.title,
                 .subtitle = subtitle,
                 .totalLabel = count,
                 .totalProgress = total,
                 .scroll = list.view,
                 .zoneTemplate = BuildZoneTemplate()});
}
