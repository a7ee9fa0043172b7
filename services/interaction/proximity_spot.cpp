#include "services/interaction/proximity_spot.hpp"

#include "engine/core/gizmos.hpp"

void ProximitySpot::Begin()
{
    playerTransform = PlayerLookup::Find(playerTransform, autoFindPlayer ? std::string_view(playerTag) : "");
}

void ProximitySpot::Tick()
{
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
    Gizmos::WireSphere(Owner().Position(), detectionRadius, gizmoColor);
    if (playerTransform)
        Gizmos::Line(Owner().Position(), playerTransform->Position(), playerInside ? Colors::Green : Colors::Red);
}

bool ProximitySpot::IsPlayerWithinRadius() const
{
    const Object* player = playerTransform;
    return player && Distance(Owner().Position(), player->Position()) <= detectionRadius;
}
