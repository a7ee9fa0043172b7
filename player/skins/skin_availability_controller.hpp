#pragma once

#include "engine/core/component.hpp"

#include <vector>

class SkinStand;

/// Hides the skin stands until the egg tutorial is completed, and then shows them for good.
class SkinAvailabilityController : public Component {
public:
    static constexpr int ExecutionOrder = -100;

    /// The start-up hook, after the scene: adds a controller if there are stands and none.
    static void CreateForScene();
    /// False without a tutorial.
    static bool IsTutorialCompleted();

    void SetSkinStandsActive(bool active);

private:
    void Wake() override;
    void Tick() override;

    std::vector<Ref<SkinStand>> skinStands;
    bool skinsUnlocked = false;
};
