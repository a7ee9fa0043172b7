#pragma once

struct Stage;

/// Also the trail manager, which needs the player.
void BuildTrailShop(const Stage& stage);
