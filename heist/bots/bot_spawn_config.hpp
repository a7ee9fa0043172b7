#pragma once

#include "engine/core/color.hpp"
#include "engine/core/object.hpp"
#include "services/shared/pet_area.hpp"

class Data;
class Model;

/// The roster of rivals. Its file names templates that the scene makes, so it can be read only once that is built.
struct BotSpawnConfig {
    static constexpr std::string_view ResourcePath = "Bots/BotSpawnConfig";

    struct Entry {
        std::string name = "Bot";
        Vec3 basePosition{};
        Vec3 baseEulerAngles{};
        /// It starts with a random number of points between these.
        double speedPointsMin = 30;
        double speedPointsMax = 90;
        /// Where it steals; everywhere when empty.
        std::vector<PetArea> allowedAreas{};
        /// Null keeps the template's.
        const Model* model = nullptr;
        /// Of its base.
        Color color{};

        static Entry Read(const Data& data);
    };

    bool spawnOnStart = true;
    bool snapToGround = true;
    LayerMask groundMask = AllLayers;
    /// Must carry a BotBase.
    Ref<Object> baseTemplate;
    /// Must carry a BotBrain.
    Ref<Object> botTemplate;
    std::vector<Entry> bots;

    static BotSpawnConfig Read(const Data& data);

    /// A roster that is already there is replaced only on request, and never by an empty one.
    void SetupFromTool(Object* base, Object* bot, std::vector<Entry> entries, bool replaceEntries);
};
