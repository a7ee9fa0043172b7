#pragma once

struct Stage;

/// The egg inventory, its quick slots and its backpack window.
void BuildEggSlots(const Stage& stage);
