#pragma once

#include "engine/core/component.hpp"
#include "sdk/tovask_sdk.hpp"

/// Tells the platform, as the scene begins, that the game is ready.
class GameReadyEvent : public Component {
private:
    void Begin() override { TovaskSDK::Analytics().GameIsReady(); }
};
