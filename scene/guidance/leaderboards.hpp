#pragma once

struct Stage;

/// The income board and the index board.
void BuildLeaderboards(const Stage& stage);
