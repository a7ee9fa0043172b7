/*
 * Assembles the game's description as lists of callables and runs none of them itself.
 * Registration hooks load content and reset static state, the next list prepares services before
 * the scene is built, and the last installs what needs a scene that has woken. Position within a
 * list is the running order, so a new hook belongs after those it depends on.
 */
#include "app/mubble_heist.hpp"

#include "engine/core/assets.hpp"
#include "engine/render/model.hpp"
#include "engine/ui/interface.hpp"
#include "guidance/leaderboard/leaderboard_rank_drift.hpp"
#include "guidance/notices/rate_panel.hpp"
#include "guidance/tutorials/egg_tutorial_manager.hpp"
#include "heist/bots/bot_spawner.hpp"
#include "heist/eggs/egg_catalog.hpp"
#include "heist/pets/pet_catalog.hpp"
#include "heist/pets/pet_system_bootstrap.hpp"
#include "player/skins/skin_availability_controller.hpp"
#include "scene/game_scene.hpp"
#include "scene/mubbles/mubble_content.hpp"
#include "scene/player_content.hpp"
#include "scene/world/landscape.hpp"
#include "sdk/startup/bootstrap.hpp"
#include "services/ads/ad_mob_configuration.hpp"
#include "services/ads/google_ads_service.hpp"
#include "services/analytics/app_metrica_initializer.hpp"
#include "services/analytics/firebase_revenue_reporter.hpp"
#include "services/text/game_localization.hpp"

Application MubbleHeist()
{
    Application game;
    game.identifier = "com.example.mubbleheist";

    // Each of these reads content that must be there, so that a fault in it stops the launch.
    game.atRegistration.emplace_back([] { Assets::Require<PetCatalog>(PetCatalog::AssetName); });
    // Handed over as a plain function, not called here; a fault in the content surfaces when the
    // hook runs.
    game.atRegistration.emplace_back(Model::CheckAll);
    game.atRegistration.emplace_back(Landscape::Get);
    game.atRegistration.push_back(Interface::LoadContent);
    // Load, unlike Require, yields null for a missing file and remembers that for the run. Here
    // only a file that exists but cannot be read or parsed throws.
    game.atRegistration.emplace_back([] { Assets::Load<AdMobConfiguration>(AdMobConfiguration::ResourceName); });
    game.atRegistration.emplace_back(CharacterContent::Get);
    game.atRegistration.emplace_back(TreadmillContent::Get);
    game.atRegistration.emplace_back(TrailContent::Get);
    game.atRegistration.emplace_back([] { Assets::Require<RateAddresses>(RateAddresses::AssetName); });
    // The result is dropped on purpose: the asset stays in the per-run cache, so a later Require
    // returns the same object without reading the file again.
    game.atRegistration.emplace_back([] { Assets::Require<EggBalanceCatalog>(EggBalanceCatalog::AssetName); });
    game.atRegistration.emplace_back(MubbleCatalog);
    game.atRegistration.emplace_back(MubbleLaneContent::Get);
    game.atRegistration.emplace_back(MubbleBaseContent::Get);

    // What outlives a run: all that other threads can reach, and static events.
    game.atRegistration.emplace_back(FirebaseRevenueReporter::ResetStaticState);
    // This reset comes at registration and the matching Bootstrap in the next list, so the service
    // starts from cleared state. Swapping the two would wipe what Bootstrap had set up.
    game.atRegistration.emplace_back(GoogleAdsService::ResetStaticState);
    game.atRegistration.emplace_back(LeaderboardRankDrift::ResetStaticState);

    // In the order they run before the scene is built.
    game.beforeScene.emplace_back(Bootstrap::Initialize);
    game.beforeScene.emplace_back(GameLocalization::Initialize);
    game.beforeScene.emplace_back(AppMetricaInitializer::Initialize);
    game.beforeScene.emplace_back(FirebaseRevenueReporter::Bootstrap);
    game.beforeScene.emplace_back(GoogleAdsService::Bootstrap);
    game.beforeScene.emplace_back(RatePanel::InitializeSession);

    // A single function and not a list: it sits between the hooks before the scene and those after
    // it.
    game.buildScene = BuildGameScene;

    // In the order they run once the scene has woken.
    game.afterScene.emplace_back(BotSpawner::AutoSpawn);
    game.afterScene.emplace_back(PetSystemBootstrap::Install);
    game.afterScene.emplace_back(SkinAvailabilityController::CreateForScene);
    game.afterScene.emplace_back(EggTutorialManager::EnsureRuntimeInstance);
    game.afterScene.emplace_back(LeaderboardRankDrift::EnsureWatcher);

    return game;
}
