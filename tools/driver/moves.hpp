#pragma once

#include "tools/driver/game_driver.hpp"

// The small moves of play, made by key or by finger as the device has it.

void Jump(GameDriver& game);
/// Takes what a quick slot of the egg inventory holds into the hands, or puts it away. The first is 0.
void ToggleEggSlot(GameDriver& game, int index);
/// Lets the prompt of that name appear, and holds it, or its key, until it has acted.
void ConfirmPrompt(GameDriver& game, const std::string& prompt = "InteractionPanel", Key key = Key::E);
/// Until no wave comes near that place along the lane for so long.
void WaitForGapInWaves(GameDriver& game, float z, float seconds);
