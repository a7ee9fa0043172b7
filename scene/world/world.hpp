#pragma once

struct Stage;

/// All that stands still and does nothing: the ground and its bounds, the scenery, the sky and the sun. Each zone's
/// scenery is under a root object named for it, as "AngelZone"; of two that share a stretch, the first is active.
void BuildWorld(const Stage& stage);
