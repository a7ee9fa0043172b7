#pragma once

#include "engine/core/color.hpp"
#include "engine/core/object.hpp"

class BoxCollider;

/// What a rival's two pens share: a box on the ground with room for so many.
class BotPen : public Component {
public:
    /// When empty, this object's own.
    Ref<BoxCollider> penBounds;
    int capacity;
    /// Metres kept from the edges.
    float boundsInset;
    LayerMask groundMask = AllLayers;

    int Capacity() const { return capacity; }
    virtual int Count() const = 0;
    bool HasFreeSlot() const { return Count() < capacity; }
    Vec3 Center() const;

protected:
    BotPen(int defaultCapacity, float defaultInset) : capacity(defaultCapacity), boundsInset(defaultInset) {}

    /// An override calls this.
    void Wake() override;

    /// The point at the height of the ground there; where there is none, at that of the box's bottom.
    Vec3 OnGround(Vec3 point) const;
    void DrawBounds(Color color) const;
};
