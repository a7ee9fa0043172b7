#pragma once

#include "engine/core/color.hpp"
#include "engine/core/event.hpp"
#include "engine/core/object.hpp"
#include "services/shared/player_lookup.hpp"

class ThirdPersonController;

/// Holds the player who steps on it, and trains their speed points until they jump off.
class TreadmillStation : public Component {
public:
    /// Where the player stands, facing its +Z; this component's object when empty.
    Ref<Object> _runAnchor;
    /// The zone is an upright cylinder about the anchor, its surface included.
    float _detectionRadius = 2;
    float _verticalTolerance = 2;
    bool _requireGrounded = true;
    Ref<Object> _playerTransform;
    bool _autoFindPlayer = true;
    std::string _playerTag{PlayerLookup::DefaultTag};
    /// How many times the gap to the anchor the player is pulled in a second.
    float _snapLerp = 10;
    /// After a jump off, no treadmill takes the player for this long.
    float _jumpOffFreeSeconds = 3;
    int _speedPerTick = 1;
    float _tickInterval = 1;
    /// The gain of a tick is shown in this many equal shares.
    int _textsPerTick = 10;
    Color _rewardTextColor{0.45f, 0.9f, 1, 1};
    Color _gizmoColor = Colors::Green;
    bool _showGizmosAlways = true;

    Event<TreadmillStation&> PlayerAttached;
    Event<> PlayerDetached;

    Object& RunAnchor() const { return _runAnchor ? *_runAnchor : Owner(); }
    float JumpOffFreeSeconds() const { return _jumpOffFreeSeconds; }
    float SnapLerp() const { return _snapLerp; }
    bool IsPlayerLocked() const { return isPlayerLocked; }
    int SpeedPerTick() const { return _speedPerTick; }
    /// With the trail's multiplier and the boost.
    int EffectiveSpeedPerTick() const;

    void SetSpeedPerTick(int value) { _speedPerTick = std::max(0, value); }
    void SetPlayer(Object* playerObject);
    /// For the player's controller to call.
    void OnPlayerDetached();

private:
    void Begin() override { ResolvePlayer(); }
    void Tick() override;
    void OnDisabled() override;
    void DrawGizmos() override;

    bool ResolvePlayer();
    bool IsPlayerInZone() const;
    void SetLocked(bool value);
    void Train();
    void ShowGains();

    Ref<ThirdPersonController> player;
    bool isPlayerLocked = false;
    float tickTimer = 0;
    float textTimer = 0;
};
