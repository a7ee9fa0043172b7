/*
 * Fills a roster from data, or takes its templates and entries from a caller. Read handles the
 * settings and looks the templates up by name, while each rival's own fields are read by
 * Entry::Read.
 */
#include "heist/bots/bot_spawn_config.hpp"

#include "engine/core/data.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/render/model.hpp"

BotSpawnConfig::Entry BotSpawnConfig::Entry::Read(const Data& data)
{
    Entry entry;
    data.ReadInto("name", entry.name);
    data.ReadInto("basePosition", entry.basePosition);
    data.ReadInto("baseEulerAngles", entry.baseEulerAngles);
    data.ReadInto("speedPointsMin", entry.speedPointsMin);
    data.ReadInto("speedPointsMax", entry.speedPointsMax);
    if (data.Has("allowedAreas")) {
        for (const Data& area : data["allowedAreas"].Items())
            entry.allowedAreas.push_back(area.AsEnum<PetArea>(PetAreaNames));
    }
    if (data.Has("model"))
        entry.model = &Model::Named(data["model"]);
    data.ReadInto("color", entry.color);
    return entry;
}

BotSpawnConfig BotSpawnConfig::Read(const Data& data)
{
    BotSpawnConfig config;
    data.ReadInto("spawnOnStart", config.spawnOnStart);
    data.ReadInto("snapToGround", config.snapToGround);
    // The default of -1 has every bit set, so a file without a mask gets all layers.
    config.groundMask = static_cast<LayerMask>(data.Get("groundMask", -1));
    config.baseTemplate = FindTemplate(data.Get<std::string>("baseTemplate", {}));
    config.botTemplate = FindTemplate(data.Get<std::string>("botTemplate", {}));
    data.ReadInto("bots", config.bots);
    return config;
}

void BotSpawnConfig::SetupFromTool(Object* base, Object* bot, std::vector<Entry> entries, bool replaceEntries)
{
    // Both templates are overwritten on every call, even by null; only the entries are guarded.
    baseTemplate = base;
    botTemplate = bot;
    // With bots {A} and entries {B}, replaceEntries decides between A and B; while there are no
    // bots yet, B is taken either way.
    if (!entries.empty() && (replaceEntries || bots.empty()))
        bots = std::move(entries);
}
