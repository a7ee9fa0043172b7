#pragma once

#include "engine/render/drawn.hpp"

/// A soft dark spot on the ground below its object. It shrinks as the object rises.
class BlobShadow : public Drawn<BlobShadow> {
public:
    float radius = 0.6f; ///< Before the object's scale.
    /// The world height of the floor it falls on. Floor decoration up to 6 cm high stays under it.
    float groundHeight = 0;
};
