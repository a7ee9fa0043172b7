#include "scene/game_scene.hpp"

void BuildGameScene() {}
