#pragma once

/// Whether the player has asked, in this frame, for this backpack to open or to close. I and Tab open both backpacks
/// when neither is open and otherwise close whichever is open, so that one press never swaps them; Escape closes,
/// unless a dialog is over them.
bool WasBackpackToggled(bool isOpen);
