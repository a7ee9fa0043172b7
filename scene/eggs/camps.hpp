#pragma once

struct Stage;

/// A camp in every zone, with its nests and its guard, as content/world/camps.json has them.
void BuildCamps(const Stage& stage);
