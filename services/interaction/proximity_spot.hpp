#pragma once

#include "engine/core/color.hpp"
#include "engine/core/object.hpp"
#include "services/shared/player_lookup.hpp"

/// A sphere in the world that notices the player coming and going, once per crossing. A disabled spot stops looking
/// and keeps what it last saw. Overrides of `Begin` and `Tick` call these.
class ProximitySpot : public Component {
public:
    /// Metres, in three dimensions. A player exactly on the radius is inside.
    float detectionRadius = 3;
    /// When empty, `autoFindPlayer` has it looked up once, before the first frame.
    Ref<Object> playerTransform;
    bool autoFindPlayer = true;
    std::string playerTag{PlayerLookup::DefaultTag};
    Color gizmoColor = Colors::Cyan;
    bool showGizmosAlways = true;

    float DetectionRadius() const { return detectionRadius; }
    /// As of the last Tick.
    bool IsPlayerInside() const { return playerInside; }
    void SetPlayer(Object* player) { playerTransform = player; }

protected:
    void Begin() override;
    void Tick() override;
    void DrawGizmos() override;

    /// `playerInside` already has its new value.
    virtual void OnPlayerEnter() {}
    virtual void OnPlayerExit() {}

    /// Does nothing when the player is known or `autoFindPlayer` is off.
    void FindPlayer();
    /// Measures now. False without a player.
    bool IsPlayerWithinRadius() const;

    bool playerInside = false;
};
