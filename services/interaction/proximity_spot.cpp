/*
 * Compares the player's distance with the radius on each tick and calls a hook when the answer
 * differs from the stored flag, so standing still on either side stays silent.
 */
#include "services/interaction/proximity_spot.hpp"

#include "engine/core/gizmos.hpp"

void ProximitySpot::Begin()
{
    FindPlayer();
}

void ProximitySpot::Tick()
{
    // Without a player the flag keeps its last value and neither hook runs.
    if (!playerTransform || IsPlayerWithinRadius() == playerInside)
        return;
    playerInside = !playerInside;
    if (playerInside)
        OnPlayerEnter();
    else
        OnPlayerExit();
}

void ProximitySpot::DrawGizmos()
{
    if (!showGizmosAlways)
        return;
    Gizmos::WireSphere(Owner().Position(), detectionRadius, gizmoColor);
    if (playerTransform)
        Gizmos::Line(Owner().Position(), playerTransform->Position(), playerInside ? Colors::Green : Colors::Red);
}

void ProximitySpot::FindPlayer()
{
    if (!playerTransform && autoFindPlayer)
        playerTransform = PlayerLookup::Find(nullptr, playerTag);
}

// Squares with the flag only after Tick has run, as it measures afresh.
bool ProximitySpot::IsPlayerWithinRadius() const
{
    const Object* player = playerTransform;
    return player && Distance(Owner().Position(), player->Position()) <= detectionRadius;
}
