#include "scene/guidance/zone_banner.hpp"

#include "engine/core/scene.hpp"
#include "guidance/notices/zone_entry_notification.hpp"
#include "scene/hud_layout.hpp"
#include "scene/stage.hpp"
#include "services/interaction/prompt_room.hpp"
#include "services/ui/widgets.hpp"

namespace {

ZoneEntryNotification::Zone MakeRow(PetArea area, float startZ)
{
    ZoneEntryNotification::Zone row(area, startZ);
    if (area == PetArea::Angel) {
        row.scenery = Scene::FindByName("AngelZone", Inactive::Include);
        row.textGradient = TextGradient::Vertical(Colors::White, Palette::Yellow);
    } else if (area == PetArea::Demon) {
        row.scenery = Scene::FindByName("DemonZone", Inactive::Include);
        row.textGradient = TextGradient::Vertical(Palette::Red, Color::Hex(0x8A1470));
    }
    return row;
}

} // namespace

void BuildZoneBanner(const Stage& stage)
{
    // The name slides down inside its place among the notices, and stays long enough for a slow reader.
    constexpr float Slide = 24;
    Object& holder = UI::AddRect(stage.notices, "ZoneBanner", UI::At(Anchor::Top, {}, {900, 110 + Slide}));
    Hud::AcrossTheNotices(holder, 110 + Slide);
    ZoneEntryNotification& banner = Object::Create("ZoneWatch").Add<ZoneEntryNotification>();
    banner.notificationObject = holder;
    banner.animatedRect = UI::AddText(holder, "ZoneName", UI::FromTop(0, 110), {}, {.size = 88}).Rectangle();
    // A prompt that comes up under it, as at a camp reached while it is up, is what the player has to read.
    banner.animatedRect->Owner().Add<GivesWayToPrompts>();
    banner.startOffset = {0, 0};
    banner.movement = {0, -Slide};
    banner.moveDuration = 1.8f;
    banner.fadeDelay = 1.2f;

    banner.zones.clear();
    for (const PetArea area : AllPetAreas)
        banner.zones.push_back(MakeRow(area, stage.layout.zones[static_cast<std::size_t>(area)].startZ));
}
