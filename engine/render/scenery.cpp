/*
 * Sorts unmoving models into square cells of the XZ plane and grows world-space bounds for each
 * chunk as its pieces arrive.
 */
#include "engine/render/scenery.hpp"

#include "engine/render/model.hpp"
#include "engine/render/model_shape.hpp"

namespace {

constexpr float ChunkSize = 24;

} // namespace

void Scenery::Add(const Model& model, Vec3 position, float yaw, Vec3 scale, Material material)
{
    // Floored, not truncated: x = -1 falls in cell -1, apart from x = 1 in cell 0.
    const glm::ivec2 cell(FloorToInt(position.x / ChunkSize), FloorToInt(position.z / ChunkSize));
    const auto known = std::ranges::find(chunks, cell, &Chunk::cell);
    Chunk& chunk = known != chunks.end() ? *known : chunks.emplace_back(Chunk{cell, {}, {}});

    const Mat4 matrix = AboutPivot({}, position, Euler(0, yaw, 0), scale);
    chunk.pieces.push_back({&model, matrix, material, model.LocalBounds().Transformed(matrix)});
    chunk.bounds.Encapsulate(chunk.pieces.back().bounds);
}
