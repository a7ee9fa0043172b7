#pragma once

#include "engine/core/math.hpp"
#include "engine/render/drawn.hpp"
#include "engine/render/mesh_renderer.hpp"

#include <span>
#include <vector>

/// Any number of models that never move, with no object for each. They are placed in world space and show while the
/// component is active and enabled. Neighbours are gathered in chunks, so that what is out of view costs nothing.
class Scenery : public Drawn<Scenery> {
public:
    struct Piece {
        const Model* model = nullptr;
        Mat4 matrix;
        Material material;
        Bounds bounds;
    };

    struct Chunk {
        glm::ivec2 cell;
        Bounds bounds;
        std::vector<Piece> pieces;
    };

    void Add(const Model& model, Vec3 position, float yaw = 0, Vec3 scale = Vec3(1), Material material = {});

    std::span<const Chunk> Chunks() const { return chunks; }

private:
    std::vector<Chunk> chunks;
};
