/*
 * Builds one section per zone from the catalog, shows how much of it has been discovered, and
 * animates the window. Begin connects the signals and buttons, records the window's resting scale,
 * then builds the sections and fills them in; from then on Refresh rewrites texts and counts
 * without making new cards. Open and Close share one PopUp, and the overlay's active state is what
 * counts as being open. It is switched off in OnClosed, after the closing animation, so Open does
 * nothing until then.
 */
#include "heist/pets/pet_index_panel.hpp"

#include "engine/core/assets.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/platform/input.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "heist/pets/pet_catalog.hpp"
#include "heist/pets/pet_collection.hpp"
#include "heist/pets/pet_index_card.hpp"
#include "heist/pets/pet_index_zone_view.hpp"
#include "services/text/game_localization.hpp"
#include "services/ui/menu_window.hpp"
#include "services/ui/optional_parts.hpp"
#include "services/ui/plain_widgets.hpp"

namespace {

constexpr Vec2 LargestWindow{1420, 900};
/// What the window leaves of the screen, both sides together.
constexpr Vec2 ScreenMargin{48, 48};

// Orders the kinds by rarity, then by income; ties keep the catalog's order. The map then orders
// the zones by enum value, and a zone without kinds gets no entry and so no section.
std::map<PetArea, std::vector<const PetDefinition*>> KindsByZone(const PetCatalog& catalog)
{
    std::vector<const PetDefinition*> kinds = catalog.DistinctKinds();
    std::ranges::stable_sort(kinds, {},
                             [](const PetDefinition* kind) { return std::pair(kind->rarity, kind->incomePerSecond); });
    std::map<PetArea, std::vector<const PetDefinition*>> byZone;
    for (const PetDefinition* kind : kinds)
        byZone[kind->area].push_back(kind);
    return byZone;
}

} // namespace

// The range check comes first, so NameOf is asked here just about values from 0 to PetAreaCount -
// 1.
std::string PetIndexPanel::AreaName(PetArea area)
{
    if (const int number = static_cast<int>(area); number < 0 || number >= PetAreaCount)
        return std::to_string(number);
    if (area == PetArea::CherryBlossom)
        return GameLocalization::Get("Cherry Blossom");
    if (area == PetArea::TitanTemple)
        return GameLocalization::Get("Titan Temple");
    return GameLocalization::Get(NameOf(area));
}

// An index that is switched off counts as present too, which prevents a second copy. A menu canvas
// with another name gets none.
void PetIndexPanel::EnsureRuntimePanel()
{
    if (Scene::Find<PetIndexPanel>(Inactive::Include))
        return;
    Object* canvas = PlainUI::FindMenuCanvas();
    if (const Object* window = FindTemplate(TemplateName); window && canvas && canvas->Name() == "MenuCanvas")
        Instantiate(*window, canvas);
}

GameLanguage PetIndexPanel::CurrentLanguage()
{
    return GameLocalization::Current();
}

bool PetIndexPanel::IsOpen() const
{
    return overlay && overlay->IsActiveSelf();
}

// No sections exist in a template yet, so the total drawn here reads 0/0.
void PetIndexPanel::Setup(const Parts& parts)
{
    catalog = parts.catalog;
    overlay = parts.overlay;
    panel = parts.panel;
    openButton = parts.openButton;
    closeButton = parts.closeButton;
    openLabel = parts.openLabel;
    title = parts.title;
    subtitle = parts.subtitle;
    totalLabel = parts.totalLabel;
    totalProgress = parts.totalProgress;
    scroll = parts.scroll;
    zoneTemplate = parts.zoneTemplate;
    Refresh();
    overlay->SetActive(false);
}

void PetIndexPanel::Open()
{
    if (IsOpen() || !overlay || !panel)
        return;
    overlay->SetActive(true);
    overlay->MoveToLastSibling();
    Refresh();
    // Texts and window size are settled before the rebuild, so that the layout works from the
    // final ones.
    FitWindow();
    LayoutController::Rebuild(*overlay);

    popUp.closedScale = panelStartScale;
    const Tween opening = popUp.Open(panel->Owner(), panelOpenDuration);
    // The cards pop in one after another once the window has opened. With the defaults the first
    // starts at 0.22 s, the second at 0.255 s and the third at 0.29 s. Each is set to zero scale
    // at once, because its tween starts later and it would show at full size until then.
    for (float start = panelOpenDuration; const auto& [card, restingScale] : animatedCards) {
        card->SetLocalScale(0);
        opening.At(start, Tweens::Scale(*card, restingScale, cardRevealDuration).Eased(Ease::OutBack));
        start += cardRevealInterval;
    }
}

void PetIndexPanel::Close()
{
    if (!IsOpen() || !panel)
        return;
    // Open and Close use different closed scales on the same PopUp, so each sets its own just
    // before animating.
    popUp.closedScale = panelCloseScale;
    popUp.Close(panel->Owner(), panelCloseDuration).OnDone(*this, [this] { OnClosed(); });
}

void PetIndexPanel::Refresh()
{
    SetText(openLabel, GameLocalization::Get("Index"));
    SetText(title, GameLocalization::Get("Pet Index"));
    SetText(subtitle, GameLocalization::Get("Discover pets from every zone"));
    int discovered = 0;
    for (PetIndexZoneView* zone : zones)
        discovered += zone->Refresh(collection);
    // BuildContent records one entry per card, so this is the number of kinds in all sections.
    // With 12 of 48 discovered the text ends in 12/48 and the bar stands at 0.25.
    const std::size_t total = animatedCards.size();
    SetText(totalLabel, fmt::format("{} {}/{}", GameLocalization::Get("Unlocked:"), discovered, total));
    if (totalProgress)
        totalProgress->SetValueWithoutNotify(InverseLerp(0, static_cast<float>(total), static_cast<float>(discovered)));
}

void PetIndexPanel::Begin()
{
    collection = PetCollection::EnsureInstance();
    collection->IndexChanged.Subscribe(*this, &PetIndexPanel::Refresh);
    GameLocalization::LanguageChanged.Subscribe(*this, &PetIndexPanel::Refresh);
    OnClick(openButton, *this, &PetIndexPanel::Open);
    OnClick(closeButton, *this, &PetIndexPanel::Close);
    // Must be read before the first animation changes it; OnClosed returns the window to this
    // scale.
    if (panel)
        popUp.openScale = panel->Owner().LocalScale();
    if (overlay)
        overlay->SetActive(false);
    BuildContent();
    Refresh();
}

void PetIndexPanel::Tick()
{
    if (Input::WasPressed(Key::Escape) && MenuWindow::EscapeReachesMenus())
        Close();
}

// Runs in each frame while the window is open, so that it follows changes in the size of the
// surrounding rectangle.
void PetIndexPanel::LateTick()
{
    if (IsOpen() && panel)
        FitWindow();
}

// Appends to zones and animatedCards, so it may run just once, from Begin. When a part is missing
// both lists stay empty, and Refresh still works.
void PetIndexPanel::BuildContent()
{
    if (!catalog)
        catalog = Assets::Load<PetCatalog>(PetCatalog::AssetName);
    if (!catalog || !zoneTemplate || !scroll || !scroll->content) {
        Log::Error("[PetIndex] The catalog, the zone template and the scroll content must be assigned");
        return;
    }
    for (const auto& [area, kinds] : KindsByZone(*catalog)) {
        PetIndexZoneView& zone = Instantiate(*zoneTemplate, &scroll->content->Owner());
        zone.Owner().SetName(std::string(NameOf(area)));
        // Bind creates the cards, so it has to come before the loop over them. Their scales are
        // noted now, while they are at rest; after Open has set them to zero they would be lost.
        zone.Bind(area, kinds);
        zones.emplace_back(zone);
        for (const PetIndexCard* card : zone.Cards())
            animatedCards.push_back({card->Owner(), card->Owner().LocalScale()});
    }
}

// Each axis is capped separately: 1920 x 1080 gives 1420 x 900, and 1280 x 720 gives 1232 x 672.
// Differences of up to half a unit are ignored, which spares needless layout work in LateTick.
void PetIndexPanel::FitWindow()
{
    const Vec2 size = glm::min(Owner().GetOrAdd<RectTransform>().Size() - ScreenMargin, LargestWindow);
    if (Length(size - panel->Size()) > 0.5f)
        panel->SetSize(size);
}

void PetIndexPanel::OnClosed()
{
    overlay->SetActive(false);
    panel->Owner().SetLocalScale(popUp.openScale);
    // Closing may begin before all the cards have popped in, so their full scale is put back here.
    for (const auto& [card, restingScale] : animatedCards)
        card->SetLocalScale(restingScale);
}
