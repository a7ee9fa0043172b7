#pragma once

struct Stage;

/// The machine with its three pads, which take Mubbles in, open its window and receive the result, and its rules.
void BuildFuseMachine(const Stage& stage);
