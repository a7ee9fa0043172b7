#include "scene/guidance/zone_banner.hpp"

#include "engine/core/scene.hpp"
#include "guidance/notices/zone_entry_notification.hpp"
#include "scene/stage.hpp"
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
    Object& holder = UI::AddRect(stage.hud, "ZoneBanner", UI::At(Anchor::Top, {0, -226}, {900, 110}));
    ZoneEntryNotification& banner = holder.Add<ZoneEntryNotification>();
    banner.notificationObject = UI::AddText(holder, "ZoneName", UI::Fill(), {}, {.size = 88}).Owner();
    // It keeps between the hints and the thief's banners, and stays long enough for a slow reader.
    banner.startOffset = {0, 0};
    banner.movement = {0, -24};
    banner.moveDuration = 1.8f;
    banner.fadeDelay = 1.2f;

    banner.zones.clear();
    for (const PetArea area : AllPetAreas)
        banner.zones.push_back(MakeRow(area, stage.layout.zones[static_cast<std::size_t>(area)].startZ));
}
