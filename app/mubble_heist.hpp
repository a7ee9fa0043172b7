#pragma once

#include "engine/engine.hpp"

/// The game: its one scene and the one list of its start-up hooks.
Application MubbleHeist();
