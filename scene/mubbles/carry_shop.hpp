#pragma once

class PlayerMubbleCarrier;
struct Stage;

/// The carry upgrade, on the spot of the sell shop. Where pets are sold there, their zone switches it off.
void BuildCarryShop(const Stage& stage, PlayerMubbleCarrier& carrier);
