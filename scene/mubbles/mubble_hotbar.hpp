#pragma once

struct Stage;

/// The hotbar, and the backpack with its button.
void BuildMubbleHotbar(const Stage& stage);
