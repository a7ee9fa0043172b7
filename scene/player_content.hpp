#pragma once

#include "player/trails/trail_definition.hpp"

#include <vector>

class Model;

// The three files of content/player/.

struct CharacterContent {
    struct Skin {
        std::string name;
        const Model* model = nullptr;
        /// Of its stand.
        Color color;

        static Skin Read(const Data& data);
    };

    /// Metres a second at the starting speed points.
    float startingSpeed = 0;
    float jumpForce = 0;
    float gravity = 0;
    float rotationSpeed = 0;
    float cameraDistance = 0;
    float cameraHeight = 0;
    float cameraPitch = 0;
    /// A skin's number, which is saved, is its place here. A new player looks like the first.
    std::vector<Skin> skins;
    /// The points that each row of the speed shop sells.
    std::vector<int> speedShopRows;
    int freeSpeedPoints = 0;
    float freeSpeedCooldown = 0;

    static const CharacterContent& Get();
    static CharacterContent Read(const Data& data);
};

struct TreadmillContent {
    struct Level {
        double price = 0;
        int speedPerTick = 0;
        const Model* model = nullptr;

        static Level Read(const Data& data);
    };

    double unlockPrice = 0;
    /// Seconds.
    float tickInterval = 0;
    std::vector<Level> levels;

    static const TreadmillContent& Get();
    static TreadmillContent Read(const Data& data);
};

struct TrailContent {
    struct Effect {
        std::vector<Color> colors;
        float width = 0;
        float seconds = 0;

        static Effect Read(const Data& data);
    };

    std::vector<TrailDefinition> trails;
    /// By visual index.
    std::vector<Effect> effects;

    static const TrailContent& Get();
    static TrailContent Read(const Data& data);
};
