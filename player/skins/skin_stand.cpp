/*
 * Polls a sphere around the stand and equips the skin on arrival only. The player found in the
 * previous frame is remembered, so standing still does not equip again.
 */
#include "player/skins/skin_stand.hpp"

#include "engine/core/gizmos.hpp"
#include "engine/physics/collider.hpp"
#include "player/skins/player_skin_controller.hpp"

#include <array>

void SkinStand::Tick()
{
    PlayerSkinController* player = FindPlayer();
    const bool hasJustCome = player && player != playerInside;
    // Stored even when null: leaving the sphere makes the next visit count as new.
    playerInside = player;
    if (hasJustCome)
        player->EquipSkin(_skinNumber);
}

PlayerSkinController* SkinStand::FindPlayer() const
{
    std::array<Collider*, OverlapBufferSize> buffer{};
    for (const Collider* collider :
         Physics::OverlapSphere(Owner().Position(), _radius, buffer, _playerLayers, _queryTriggerInteraction)) {
        if (auto* player = collider->Owner().GetInParents<PlayerSkinController>())
            return player;
    }
    return nullptr;
}

void SkinStand::DrawGizmos()
{
    if (_showGizmosAlways)
        Gizmos::WireSphere(Owner().Position(), _radius, _gizmoColor);
}
