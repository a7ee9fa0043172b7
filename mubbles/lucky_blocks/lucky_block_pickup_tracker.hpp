#pragma once

#include "engine/core/component.hpp"

#include <string>

/// Rides on the pickup of a pending creature, and drops its record once the player has taken it. A pickup that ends
/// in any other way keeps its record, and is there again at the next start.
class LuckyBlockPickupTracker : public Component {
public:
    void Initialize(std::string id)
    {
        pendingId = std::move(id);
        wasPickedUp = false;
    }

    void MarkAsPickedUp() { wasPickedUp = true; }

private:
    void OnDestroyed() override;

    std::string pendingId;
    bool wasPickedUp = false;
};
