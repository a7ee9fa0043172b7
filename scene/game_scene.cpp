/*
 * Assembles the game by running one builder after another, each working from the same Stage of
 * layout, screens and notice stack. The builders share objects through the scene as well: later
 * ones look up by name or path what earlier ones made. The order of the calls is therefore part of
 * the design, and a builder can move only if what it looks up still comes first.
 */
#include "scene/game_scene.hpp"

#include "engine/ui/event_system.hpp"
#include "scene/eggs/camps.hpp"
#include "scene/eggs/day_and_night.hpp"
#include "scene/eggs/egg_slots.hpp"
#include "scene/eggs/hatch_list.hpp"
#include "scene/eggs/pen.hpp"
#include "scene/eggs/theft.hpp"
#include "scene/floating_texts.hpp"
#include "scene/guidance/leaderboards.hpp"
#include "scene/guidance/rate_prompt.hpp"
#include "scene/guidance/tutorials.hpp"
#include "scene/guidance/zone_banner.hpp"
#include "scene/mubbles/fuse_machine.hpp"
#include "scene/mubbles/fuse_window.hpp"
#include "scene/mubbles/lucky_blocks.hpp"
#include "scene/mubbles/mubbles.hpp"
#include "scene/mubbles/recovery_window.hpp"
#include "scene/mubbles/waves.hpp"
#include "scene/notices.hpp"
#include "scene/pets/pets.hpp"
#include "scene/player_character.hpp"
#include "scene/player_controls.hpp"
#include "scene/player_status.hpp"
#include "scene/rebirth_window.hpp"
#include "scene/rivals.hpp"
#include "scene/settings_window.hpp"
#include "scene/skin_stands.hpp"
#include "scene/speed_shop.hpp"
#include "scene/stage.hpp"
#include "scene/trail_shop.hpp"
#include "scene/treadmill.hpp"
#include "scene/world/world.hpp"
#include "services/analytics/game_ready_event.hpp"
#include "services/interaction/interaction_panel.hpp"
#include "services/ui/widgets.hpp"

void BuildGameScene()
{
    Object::Create("EventSystem").Add<EventSystem>();
    // The HUD is made ahead of the Stage because it is needed twice there, as a member and as the
    // parent of the notice stack.
    Object& hud = UI::AddScreen("HudCanvas", 0);
    // The numbers layer the screens: menus at 10 lie over the HUD at 0, and overlays at 20 over
    // both.
    const Stage stage{WorldLayout::Get(), hud, UI::AddScreen("MenuCanvas", 10), UI::AddScreen("OverlayCanvas", 20),
                      AddNoticeStack(hud)};

    // The ground, the sky and the zones' scenery.
    BuildWorld(stage);

    // The player and the places that serve them.
    BuildPlayerCharacter(stage);
    BuildPlayerControls(stage);
    BuildPlayerStatus(stage);
    BuildSpeedShop(stage);
    // The tutorials find the treadmill and its unlock button by path, so it has to be built before
    // them.
    BuildTreadmill(stage);
    BuildTrailShop(stage);
    BuildSkinStands(stage);
    BuildRebirthWindow(stage);

    // Prompts, floating texts and settings.
    InteractionPanel::Create();
    BuildFloatingTexts(stage);
    BuildSettingsWindow(stage);
    BuildSlowModeToggle(stage);
    Object::Create("GameReady").Add<GameReadyEvent>();

    // The egg heist: camps, night, pen and inventory.
    BuildCamps(stage);
    BuildDayAndNight(stage);
    // Looks up the player and adds to it, so it must follow BuildPlayerCharacter.
    BuildTheft(stage);
    BuildPen(stage);
    BuildEggSlots(stage);
    BuildHatchList(stage);

    // Pets and their windows.
    BuildPets(stage);

    // Rivals.
    BuildRivals(stage);

    // Mubbles: lane, base and inventory.
    BuildMubbles(stage);

    // Waves, fusion and lucky blocks.
    BuildWaves(stage);
    BuildRecoveryWindow(stage);
    BuildFuseMachine(stage);
    BuildFuseWindow(stage);
    BuildLuckyBlocks(stage);

    // Tutorials, boards and banners.
    BuildTutorials(stage);
    BuildLeaderboards(stage);
    // Finds the scenery of the Angel and Demon zones by name, so the world must stand already.
    BuildZoneBanner(stage);
    BuildRatePrompt(stage);
    // Stays last, after the theft, the tutorials and the zone banner have put their entries among
    // the notices.
    OrderNotices(stage);
}
