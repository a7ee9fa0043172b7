#pragma once

struct Stage;

/// The joystick and the jump button on a phone; on a desktop, what the keys do.
void BuildPlayerControls(const Stage& stage);
