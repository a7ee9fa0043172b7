#pragma once

struct Stage;

/// The object "Player" at the start, and the camera that follows it.
void BuildPlayerCharacter(const Stage& stage);
