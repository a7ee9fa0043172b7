#pragma once

struct Stage;

/// The waves that sweep the Mubble lane, and the islands along its sides on which they cannot reach the player.
void BuildWaves(const Stage& stage);
