#pragma once

struct Stage;

/// The market stall, and the spot before it where pets are sold.
void BuildSellShop(const Stage& stage);
