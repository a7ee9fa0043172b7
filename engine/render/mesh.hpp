#pragma once

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"

#include <vector>

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Color color;
    bool glows = false;
};

/// Triangles whose corners run clockwise when seen from outside.
struct Mesh {
    using Triangle = glm::vec<3, std::uint32_t>;

    std::vector<MeshVertex> vertices;
    std::vector<Triangle> triangles;
};
