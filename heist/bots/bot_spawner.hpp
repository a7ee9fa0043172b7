#pragma once

#include "engine/core/ref.hpp"

#include <span>
#include <string_view>

class BotBrain;
struct BotSpawnConfig;

/// Makes the rivals and their bases, once in a run. Nothing of them is saved.
namespace BotSpawner {

inline constexpr std::string_view RootName = "Bots (Runtime)";

/// Spawns the shipped roster, if there is one and it asks for that. Call it once the scene has woken.
void AutoSpawn();
/// Only the first call with a roster does anything, even if it fails. Returns SpawnedBots.
std::span<const Ref<BotBrain>> SpawnAll(const BotSpawnConfig* config);
/// In the roster's order.
std::span<const Ref<BotBrain>> SpawnedBots();

} // namespace BotSpawner
