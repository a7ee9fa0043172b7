#pragma once

struct Stage;

/// The arrow guide and the two tutorials that share it, with their hints. It needs the treadmill and the pen.
void BuildTutorials(const Stage& stage);
