#pragma once

struct Stage;

/// The templates "Bot" and "BotBase", from which the roster is spawned once the scene has woken, and the exit zone.
void BuildRivals(const Stage& stage);
