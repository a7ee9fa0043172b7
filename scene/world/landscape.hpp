#pragma once

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

class Data;
class Model;

/// How the map looks, from content/world/landscape.json (see the README beside it).
struct Landscape {
    struct Prop {
        const Model* model = nullptr;
        Color color = Colors::White;
        /// The radius of its collider, before scaling; 0 for what can be walked through.
        float solidRadius = 0;
    };

    /// One kind of prop, strewn over the strips of a band.
    struct Scatter {
        Prop prop;
        std::string band;
        float spacing = 1; ///< Metres from one to the next, along each strip.
        Vec2 scales{0.8f, 1.2f};
        /// At random when empty.
        std::optional<float> yaw;

        static Scatter Read(const Data& data);
    };

    struct Landmark {
        Prop prop;
        Vec2 position; ///< X, and Z from the start of its zone.
        float yaw = 0;
        float scale = 1;

        static Landmark Read(const Data& data);
    };

    struct Chequer {
        Color light;
        Color dark;

        static Chequer Read(const Data& data);
    };

    struct Theme {
        Chequer ground;
        Color outside; ///< The ground beyond the walls.
        Color accent;  ///< Of the border and its posts.
        Color zenith;
        Color horizon;
        const Model* wall = nullptr;
        std::vector<Scatter> scatters;
        std::vector<Landmark> landmarks;
    };

    Theme home;
    std::vector<Rect> paths;
    Chequer pathColors;
    Chequer mubbleLane;
    /// By the name of the PetArea.
    std::map<std::string, Theme, std::less<>> zones;
    /// Each band is one or more strips along the lanes: from what X to what X.
    std::map<std::string, std::vector<Vec2>, std::less<>> laneBands;
    std::map<std::string, std::vector<Rect>, std::less<>> homeBands;

    static const Landscape& Get();
    static Landscape Read(const Data& data);
};
