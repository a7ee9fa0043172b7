/*
 * Runs a small state machine each frame: it waits for a player in the zone, locks them, trains
 * them, and lets go when they leave. The lock is this station's own record, while the player's
 * controller knows which treadmill it is on, and Tick brings the two together. Training and the
 * floating texts run on separate timers, which start from zero with each lock.
 */
#include "player/treadmills/treadmill_station.hpp"

#include "engine/core/gizmos.hpp"
#include "engine/core/number_text.hpp"
#include "engine/core/time.hpp"
#include "player/character/third_person_controller.hpp"
#include "player/speed/speed_manager.hpp"
#include "player/trails/trail_manager.hpp"
#include "services/effects/floating_text_pool.hpp"

void TreadmillStation::Tick()
{
    if (!ResolvePlayer())
        return;

    if (!isPlayerLocked) {
        if (IsPlayerInZone() && player->CanAttachToTreadmill() && (!_requireGrounded || player->IsGrounded())) {
            // The lock and the fresh timers are in place before the controller and the listeners
            // hear of the attachment.
            SetLocked(true);
            player->AttachToTreadmill(this);
            PlayerAttached.Raise(*this);
        }
    } else if (!player->IsOnTreadmill(this)) {
        // The controller has already let go, so only this station's record and its listeners need
        // to catch up.
        OnPlayerDetached();
    } else if (!IsPlayerInZone()) {
        // The lock is not cleared here. Either the controller calls OnPlayerDetached, or the
        // branch above does so on the next frame.
        player->DetachFromTreadmill(0);
    } else if (_speedPerTick > 0 && _tickInterval > 0) {
        Train();
        ShowGains();
    }
}

void TreadmillStation::OnPlayerDetached()
{
    SetLocked(false);
    PlayerDetached.Raise();
}

void TreadmillStation::OnDisabled()
{
    // The player may be on another treadmill by now, and that one must keep them.
    if (player && player->IsOnTreadmill(this))
        player->DetachFromTreadmill(0);
}

void TreadmillStation::DrawGizmos()
{
    if (!_showGizmosAlways)
        return;
    const Vec3 anchor = RunAnchor().Position();
    const Vec3 ahead = anchor + RunAnchor().Forward() * 2.0f;
    Gizmos::WireSphere(anchor, _detectionRadius, _gizmoColor);
    Gizmos::Line(anchor, ahead, Colors::Yellow);
    Gizmos::WireSphere(ahead, 0.15f, Colors::Yellow);
}

// Without an object, or with one that has no controller, the station has no player, and
// ResolvePlayer searches again on the next Tick.
void TreadmillStation::SetPlayer(Object* playerObject)
{
    _playerTransform = playerObject;
    player = playerObject ? playerObject->Get<ThirdPersonController>() : nullptr;
}

bool TreadmillStation::ResolvePlayer()
{
    if (!player)
        SetPlayer(PlayerLookup::Find(_playerTransform, _autoFindPlayer ? std::string_view(_playerTag) : ""));
    return static_cast<bool>(player);
}

bool TreadmillStation::IsPlayerInZone() const
{
    // Height and ground distance are tested apart. With both limits at 2, an offset of (1, 1.9, 1)
    // is inside: its height is 1.9 and its ground distance about 1.41, though the straight
    // distance is about 2.37.
    const Vec3 offset = player->Owner().Position() - RunAnchor().Position();
    return std::abs(offset.y) <= _verticalTolerance && Length(Flat(offset)) <= _detectionRadius;
}

void TreadmillStation::SetLocked(bool value)
{
    isPlayerLocked = value;
    tickTimer = 0;
    textTimer = 0;
}

int TreadmillStation::EffectiveSpeedPerTick() const
{
    const TrailManager* trails = TrailManager::Instance();
    const SpeedManager* speed = SpeedManager::Instance();
    const float trailMultiplier = trails ? trails->TreadmillSpeedMultiplier() : 1;
    // Rounded before the boost is applied: 5 points with a trail of 1.25 give 6.25, so 6, and a
    // boost of 2 makes that 12.
    const double withTrail = std::max(0, RoundToInt(trailMultiplier * static_cast<float>(_speedPerTick)));
    return ToInt(withTrail * (speed ? speed->TemporaryTrainingBoostMultiplier() : 1));
}

void TreadmillStation::Train()
{
    tickTimer += Time::Delta();
    // Pays every tick that a long frame covers and keeps the rest: 2.5 seconds at an interval of 1
    // give two ticks and leave 0.5. Tick calls this only with an interval above zero, without
    // which the loop would not end.
    while (tickTimer >= _tickInterval) {
        tickTimer -= _tickInterval;
        if (SpeedManager* speed = SpeedManager::Instance())
            speed->AddSpeedPoints(EffectiveSpeedPerTick());
    }
}

void TreadmillStation::ShowGains()
{
    FloatingTextPool* pool = FloatingTextPool::Instance();
    if (!pool || _textsPerTick <= 0)
        return;
    const auto shares = static_cast<float>(_textsPerTick);
    // With an interval of 1 and 10 texts, one appears every 0.1 seconds, and a gain of 5 shows as
    // "+0.5" each time.
    const float step = _tickInterval / shares;
    textTimer += Time::Delta();
    for (int shown = 1; textTimer >= step; ++shown) {
        // A long frame shows one tick's worth at most.
        textTimer = shown < _textsPerTick ? textTimer - step : 0;
        const float share = static_cast<float>(EffectiveSpeedPerTick()) / shares;
        pool->Spawn('+' + NumberText::Invariant(share, "0.##"), _rewardTextColor);
    }
}
