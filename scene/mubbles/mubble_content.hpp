#pragma once

#include "mubbles/catalog/mubble_database.hpp"

#include <optional>

/// The shipped catalog.
const MubbleDatabase& MubbleCatalog();

/// content/mubbles/lane.json.
struct MubbleLaneContent {
    struct Zone {
        MubbleRarity rarity = MubbleRarity::Common;
        float startZ = 0;
        float endZ = 0;
        int maxMubbles = 0;
        /// Seconds: from one creature to the next, on average, and for which each stays.
        float spawnInterval = 0;
        float lifetime = 0;

        static Zone Read(const Data& data);
    };

    /// Metres, about the lane's middle. The shelters stand beyond.
    float zoneWidth = 0;
    std::vector<Zone> zones;
    Zone rareZone;

    static const MubbleLaneContent& Get();
    static MubbleLaneContent Read(const Data& data);
};

/// content/mubbles/base.json. Positions are on the base's own axes. Slots are saved by their number in the order of
/// the file, and are bought in that order.
struct MubbleBaseContent {
    struct Slot {
        float x = 0;
        /// Nothing for a slot that is there from the start.
        std::optional<double> price;

        static Slot Read(const Data& data);
    };

    /// A row of slots on a deck, which opens with the first of them.
    struct Floor {
        const Model* model = nullptr;
        float z = 0;
        std::vector<Slot> slots;

        static Floor Read(const Data& data);
    };

    float upgradeCostMultiplier = 0;
    float upgradeIncomeMultiplier = 0;
    std::vector<Floor> floors;

    static const MubbleBaseContent& Get();
    static MubbleBaseContent Read(const Data& data);
};
