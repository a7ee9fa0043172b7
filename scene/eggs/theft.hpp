#pragma once

struct Stage;

/// The player's egg carrier, the safe line and the banners of a theft.
void BuildTheft(const Stage& stage);
