#pragma once

struct Stage;

/// The pool of reward texts, which rise from just above the middle of the screen.
void BuildFloatingTexts(const Stage& stage);
