#pragma once

struct Stage;

/// The offer to win back a Mubble that a wave took.
void BuildRecoveryWindow(const Stage& stage);
