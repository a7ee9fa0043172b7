#pragma once

#include "engine/core/math.hpp"

#include <map>
#include <string>
#include <vector>

class Data;

/// The map, from content/world/layout.json. The ground is level at y = 0, and a Rect on it has X across and Z up.
struct WorldLayout {
    /// The plot of something at home. Its front, the side the player comes to, is its own +Z.
    struct Place {
        Vec3 position;
        float yaw = 0;
        Vec2 size; ///< Width and depth on its own axes.
    };

    /// A stretch of the heist lane. Angel and Demon share one, and only one of them is there on any day.
    struct Zone {
        std::string area; ///< The name of its PetArea.
        float startZ = 0;
        float endZ = 0;
        Vec3 camp;
    };

    Rect home;
    Rect heistLane;
    Rect mubbleLane;
    std::map<std::string, Place, std::less<>> places;
    Vec2 campSize;
    /// In the order of PetArea.
    std::vector<Zone> zones;

    static const WorldLayout& Get();
    static WorldLayout Read(const Data& data);

    const Place& PlaceNamed(std::string_view name) const;
};

/// From {"x": [from, to], "z": [from, to]}.
Rect ReadGroundArea(const Data& data);
