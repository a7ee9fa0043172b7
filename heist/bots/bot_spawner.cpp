/*
 * Creates a base and a bot for each roster entry, under one root object. AutoSpawn loads the
 * roster and hands it to SpawnAll, which calls SpawnOne for each entry. The base is made first,
 * since the bot starts at its spawn point and is configured with it. The list of bots and the
 * once-only flag live together in per-run state.
 */
#include "heist/bots/bot_spawner.hpp"

#include "engine/core/assets.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "heist/bots/bot_base.hpp"
#include "heist/bots/bot_brain.hpp"
#include "heist/bots/bot_spawn_config.hpp"

namespace BotSpawner {
namespace {

struct Spawned {
    std::vector<Ref<BotBrain>> spawnedBots;
    bool alreadySpawned = false;
};

Vec3 Resolve(const BotSpawnConfig& config, Vec3 position)
{
    if (!config.snapToGround)
        return position;
    // The ray starts 25 above the point and is 80 long: for a height of 10 it searches from 35
    // down to -45. Without a hit the configured height stays.
    const auto ground = Physics::Raycast({position + WorldUp * 25.0f, -WorldUp}, 80, config.groundMask);
    return {position.x, ground ? ground->point.y : position.y, position.z};
}

BotBase* SpawnBase(const BotSpawnConfig& config, const BotSpawnConfig::Entry& entry, Object& root)
{
    Object& object =
        Instantiate(*config.baseTemplate, Resolve(config, entry.basePosition), Euler(entry.baseEulerAngles), &root);
    object.SetName("BotBase_" + entry.name);
    BotBase* base = object.Get<BotBase>();
    if (!base) {
        Log::Warning("[BotSpawner] На префабе базы нет компонента BotBase: {}", config.baseTemplate->Name());
        // The copy is already in the scene by now, so it has to be removed before giving up.
        object.Destroy();
        return nullptr;
    }
    base->ShowOwner(entry.name, entry.color);
    return base;
}

BotBrain* SpawnOne(const BotSpawnConfig& config, const BotSpawnConfig::Entry& entry, Object& root)
{
    const BotBase* base = SpawnBase(config, entry, root);
    if (!base)
        return nullptr;
    Object& object = Instantiate(*config.botTemplate, base->SpawnPosition(), base->SpawnRotation(), &root);
    object.SetName("Bot_" + entry.name);
    BotBrain* brain = object.Get<BotBrain>();
    if (!brain) {
        Log::Warning("[BotSpawner] На префабе бота нет компонента BotBrain: {}", config.botTemplate->Name());
        object.Destroy();
        return nullptr;
    }
    if (MeshRenderer* figure = object.GetInChildren<MeshRenderer>(); figure && entry.model)
        figure->model = entry.model;
    brain->Configure(base);
    brain->SetBotName(entry.name);
    brain->SetStartSpeedPoints(entry.speedPointsMin, entry.speedPointsMax);
    brain->SetAllowedAreas(entry.allowedAreas);
    return brain;
}

} // namespace

void AutoSpawn()
{
    const BotSpawnConfig* config = Assets::Load<BotSpawnConfig>(BotSpawnConfig::ResourcePath);
    if (config && config->spawnOnStart)
        SpawnAll(config);
}

std::span<const Ref<BotBrain>> SpawnAll(const BotSpawnConfig* config)
{
    auto& [spawnedBots, alreadySpawned] = PerRun<Spawned>();
    // A null config ends the test before the exchange, so such a call does not use up the one
    // spawn. With a config the flag goes up before the templates are checked, so the warning below
    // comes once at most.
    if (!config || std::exchange(alreadySpawned, true))
        return spawnedBots;
    if (!config->baseTemplate || !config->botTemplate) {
        Log::Warning("[BotSpawner] В конфиге не заданы префабы базы или бота — боты не созданы.");
        return spawnedBots;
    }
    Object& root = Object::Create(std::string(RootName));
    for (const BotSpawnConfig::Entry& entry : config->bots) {
        // A failed entry leaves no gap, so indices can differ from those of config->bots: if the
        // second of three fails, the third stands at index 1.
        if (BotBrain* bot = SpawnOne(*config, entry, root))
            spawnedBots.emplace_back(bot);
    }
    return spawnedBots;
}

std::span<const Ref<BotBrain>> SpawnedBots()
{
    return PerRun<Spawned>().spawnedBots;
}

} // namespace BotSpawner
