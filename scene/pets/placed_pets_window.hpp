#pragma once

struct Stage;

/// The "Pets" button, and its window with the pets in the pen and the offer of one more place.
void BuildPlacedPetsWindow(const Stage& stage);
