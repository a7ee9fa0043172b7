#pragma once

struct Stage;

/// All that has to do with pets. It goes on the egg pen and the player, so those are built first.
void BuildPets(const Stage& stage);
