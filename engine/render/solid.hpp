#pragma once

#include "engine/render/mesh.hpp"

#include <vector>

struct ModelShape;

/// The surface of a primitive, sized and tapered, about its centre.
struct Solid {
    std::vector<Vec3> points;
    /// Convex, and clockwise from outside. Faces that share a point are shaded smoothly across it.
    std::vector<std::vector<std::uint32_t>> faces;

    /// `fineness` multiplies the sides of what is meant to look round.
    static Solid Of(const ModelShape& shape, float fineness);

    /// `paint` gives the new vertices their colour and glow.
    void AppendTo(Mesh& mesh, const Mat4& matrix, const MeshVertex& paint) const;
};
