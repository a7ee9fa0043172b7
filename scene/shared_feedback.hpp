#pragma once

struct Stage;

/// The one prompt that every trigger in the world uses.
void BuildMainPrompt();
/// The pool of reward texts, which rise from just above the middle of the screen.
void BuildFloatingTexts(const Stage& stage);
