#pragma once

#include "engine/render/mesh_renderer.hpp"
#include "scene/world/landscape.hpp"

#include <random>
#include <span>

class Scenery;

/// Lays out one piece of the map under a new root object. It has dice of its own, seeded by the name, so the world
/// is the same in every run.
class Landscaper {
public:
    /// Each lies a little above the one before, so that they do not flicker.
    enum class Coat { Ground, Edging, Paint, Marking };
    enum class Along { X, Z };

    explicit Landscaper(const std::string& name);

    Object& Root() const { return root; }

    void Paint(Rect area, Material material, Coat coat = Coat::Ground);
    /// In tiles as near the size as fits.
    void Tile(Rect area, Landscape::Chequer colors, Vec2 tileSize, Coat coat = Coat::Ground);
    /// Repeats a model that is 4 m long in Z, end to end.
    void Line(const Model& segment, Vec2 from, Vec2 to);
    void Place(const Landscape::Prop& prop, Vec2 point, float yaw = 0, float scale = 1);
    /// `originZ` is what the positions are measured from. Nothing is later scattered on them.
    void PlaceLandmarks(std::span<const Landscape::Landmark> landmarks, float originZ);
    /// Nothing is scattered on the area from now on.
    void KeepClear(Rect area) { clearings.push_back(area); }
    void Scatter(const Landscape::Scatter& scatter, Rect strip, Along direction);

private:
    float Roll(float least, float most);
    bool IsClear(Vec2 point, float radius) const;

    Object& root;
    Scenery& scenery;
    std::mt19937 dice;
    std::vector<Rect> clearings;
};

inline Rect Grown(Rect area, float margin)
{
    return {area.min - margin, area.max + margin};
}

/// Beyond the walls the ground goes on for this many metres, until the haze has it.
inline constexpr float CountryDepth = 170;
/// From the edge of the walkable ground to the middle of its wall.
inline constexpr float WallOffset = 0.6f;
