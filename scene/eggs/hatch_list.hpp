#pragma once

struct Stage;

/// The window of planted eggs, and its button.
void BuildHatchList(const Stage& stage);
