#pragma once

#include "engine/core/single_instance.hpp"

/// The scene's one guide: a straight row of arrows on the ground, from the player toward a target. It has no owner, so
/// whoever set or cleared the target last decides what it shows.
class ArrowPathGenerator : public Component, public SingleInstance<ArrowPathGenerator> {
public:
    Ref<Object> player;
    /// Points along its +Z.
    Ref<Object> arrowTemplate;
    /// Metres from one arrow to the next.
    float spacing = 1;
    int maxArrows = 20;
    /// Metres kept free after the player, and before the target.
    float startOffset = 1.5f;
    float endOffset = 1;
    /// How many times the gap to its place an arrow glides in a second.
    float smoothSpeed = 15;
    /// While it is off, the row stays as it stands.
    bool activedPath = false;

    /// Lays the row out at once, but does not switch the path on.
    void SetTarget(Object* value);
    void ClearTarget();
    void ForceUpdate();

    /// Sets the target and switches the path on; null clears it and switches it off.
    void LeadTo(Object* value);

private:
    void Wake() override;
    void Tick() override;

    void BuildPool();
    int CountArrowsFor(float distance) const;
    void HideFrom(int firstIndex);

    Ref<Object> target;
    std::vector<Ref<Object>> arrows;
};
