#pragma once

#include "engine/core/object.hpp"

/// Eggs, pets and Mubbles are each held at a point of their own over the character's head, and two carriers can hold
/// something at once. This stands each point's load on the loads of the points before it, so that none is hidden inside
/// another. A point whose earlier points hold nothing stays where it was put.
class CarryStack : public Component {
public:
    /// Bottom first. The point's present place, in its parent's space, is the lowest it takes.
    void Add(Object& point);

private:
    void LateTick() override;

    struct Point {
        Ref<Object> object;
        Vec3 restingPlace;
    };
    std::vector<Point> points;
};
