/*
 * Rolls the wave toward a line at lower Z, frame by frame, and destroys it there. Nothing moves
 * until Initialize has set that line. When the player enters the trigger, the hands are emptied,
 * the player is sent to the start, and what was lost goes through the recovery rule to the panel,
 * which ignores a null choice.
 */
#include "mubbles/waves/floodra_wave.hpp"

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "mubbles/base/player_base.hpp"
#include "mubbles/inventory/player_mubble_carrier.hpp"
#include "mubbles/waves/mubble_recovery_panel.hpp"
#include "mubbles/waves/recovery_rule.hpp"
#include "player/character/third_person_controller.hpp"

namespace {

/// Empties the hands, and returns what is lost by that.
std::vector<const MubbleData*> KnockOutOfHands()
{
    PlayerMubbleCarrier* carrier = PlayerMubbleCarrier::Instance();
    if (!carrier || !carrier->IsCarrying())
        return {};
    // Must be read before the drop, which empties the hands.
    std::vector<const MubbleData*> lost = carrier->AllCarriedMubbles();
    carrier->Drop();
    Log::Info("[FloodraWave] Маббл выбит из рук игрока флудра!");
    return lost;
}

void OfferRecovery(std::span<const MubbleData* const> lost)
{
    MubbleRecoveryPanel* panel = MubbleRecoveryPanel::Instance();
    const PlayerBase* base = Scene::Find<PlayerBase>();
    if (panel && base)
        panel->Show(ChooseMubbleToRecover(lost, base->GetOccupiedMubbles()));
}

} // namespace

void FloodraWave::Initialize(float destroyZPosition)
{
    destroyZ = destroyZPosition;
    mainCamera = Camera::Main();
    isInitialized = true;
}

void FloodraWave::Tick()
{
    if (!isInitialized)
        return;

    const Vec3 position = Flat(Owner().Position()) - WorldForward * (moveSpeed * Time::Delta());
    Owner().SetPosition(position);
    TurnLabel();

    // The end is checked first, so the height of the body stays above 0: with 1 metre left of 2.5
    // it is 0.4. An `ebbDistance` of 0 never reaches the division.
    const float remaining = position.z - destroyZ;
    if (remaining <= 0)
        Owner().Destroy();
    else if (body && remaining < ebbDistance)
        body->SetLocalScale({1, remaining / ebbDistance, 1});
}

void FloodraWave::OnTriggerEnter(Collider& other)
{
    auto* player = other.Owner().Get<ThirdPersonController>();
    if (!player)
        return;

    const std::vector<const MubbleData*> lost = KnockOutOfHands();
    player->TeleportToStart();
    if (!lost.empty())
        OfferRecovery(lost);
}

void FloodraWave::TurnLabel()
{
    if (!labelTransform || !mainCamera)
        return;
    const Vec3 awayFromCamera = Flat(labelTransform->Position() - mainCamera->Owner().Position());
    // Right above or below the camera there is no direction to turn to, so the label keeps its
    // last one.
    if (SquaredLength(awayFromCamera) >= 1e-10f)
        labelTransform->SetRotation(LookRotation(awayFromCamera));
}
