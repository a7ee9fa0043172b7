#pragma once

struct Stage;

/// The banner that names each zone. It needs the world.
void BuildZoneBanner(const Stage& stage);
