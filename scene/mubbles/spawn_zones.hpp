#pragma once

struct Stage;

/// Every kind's pickup template, and the zones up the Mubble lane with the rare one's countdown.
void BuildMubbleSpawnZones(const Stage& stage);
