#pragma once

struct Stage;

/// The fenced plot "Pen", where eggs are planted and pets live.
void BuildPen(const Stage& stage);
