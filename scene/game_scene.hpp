#pragma once

/// Builds the whole world and its interface.
void BuildGameScene();
