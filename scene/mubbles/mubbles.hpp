#pragma once

struct Stage;

/// The Mubble loop: the creatures in their lane, the inventory and the base. It needs the player and the sell shop.
void BuildMubbles(const Stage& stage);
