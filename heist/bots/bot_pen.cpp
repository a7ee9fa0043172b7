/*
 * Turns a pen's box into a centre and ground points, and falls back on the owner's position while
 * there is no box.
 */
#include "heist/bots/bot_pen.hpp"

#include "engine/core/gizmos.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"

void BotPen::Wake()
{
    if (!penBounds)
        penBounds = Owner().Get<BoxCollider>();
}

Vec3 BotPen::Center() const
{
    return penBounds ? penBounds->WorldBounds().Center() : Owner().Position();
}

Vec3 BotPen::OnGround(Vec3 point) const
{
    if (!penBounds)
        return {point.x, Owner().Position().y, point.z};
    const Bounds box = penBounds->WorldBounds();
    // The ray starts 2 above the box and ends 4 below its bottom: a box from 0 to 3 is searched
    // from 5 down to -4.
    const auto ground = Physics::Raycast({{point.x, box.max.y + 2, point.z}, -WorldUp}, box.Size().y + 6, groundMask);
    return {point.x, ground ? ground->point.y : box.min.y, point.z};
}

void BotPen::DrawBounds(Color color) const
{
    if (penBounds)
        Gizmos::WireBox(Center(), penBounds->WorldBounds().Size(), color);
}
