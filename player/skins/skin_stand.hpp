#pragma once

#include "engine/core/color.hpp"
#include "engine/physics/physics.hpp"

class PlayerSkinController;

/// Puts its skin on the player who walks up to it, for free.
class SkinStand : public Component {
public:
    /// Colliders beyond this many in the sphere are not looked at.
    static constexpr int OverlapBufferSize = 16;

    int _skinNumber = 0;
    /// At least 0.01.
    float _radius = 2;
    LayerMask _playerLayers = AllLayers;
    Triggers _queryTriggerInteraction = Triggers::Hit;
    Color _gizmoColor{0.25f, 0.85f, 1, 1};
    bool _showGizmosAlways = true;

    int SkinNumber() const { return _skinNumber; }

private:
    void Wake() override { _radius = std::max(0.01f, _radius); }
    void OnEnabled() override { playerInside = nullptr; }
    void Tick() override;
    void DrawGizmos() override;

    PlayerSkinController* FindPlayer() const;

    Ref<PlayerSkinController> playerInside;
};
