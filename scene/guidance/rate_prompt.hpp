#pragma once

struct Stage;

/// The three pages that ask whether the player likes the game.
void BuildRatePrompt(const Stage& stage);
