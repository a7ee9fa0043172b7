#pragma once

#include "engine/core/gizmos.hpp"
#include "engine/core/object.hpp"

/// A way point between the bases and the camps. A rival passes the nearest one on its way out and on its way back.
class BotExitZone : public Component {
public:
    /// Metres along the ground.
    float radius = 3;
    Color gizmoColor{0.35f, 1, 0.5f, 1};
    bool showGizmosAlways = true;

    float Radius() const { return radius; }

private:
    void DrawGizmos() override
    {
        if (showGizmosAlways)
            Gizmos::WireSphere(Owner().Position(), radius, gizmoColor);
    }
};
