#pragma once

#include "engine/core/color.hpp"
#include "engine/ui/sprite.hpp"
#include "mubbles/catalog/mubble_rarity.hpp"

class Model;
class Object;

/// A kind of creature. Kinds belong to the catalog and last for the run, so they are passed and compared by pointer.
struct MubbleData {
    /// Unique, never translated, and what every save stores.
    std::string mubbleName{};
    /// What it sells for. Within a rarity, the cheaper kinds are the likelier to spawn.
    int price = 0;
    /// Cash a second in a base slot, at level 1.
    int income = 0;
    MubbleRarity rarity = MubbleRarity::Common;
    /// Optional. Models have no colliders.
    const Model* model = nullptr;
    /// The name of the stored template of its pickup.
    std::string pickupTemplate{};
    Sprite icon{};

    static MubbleData Read(const Data& data);

    /// Null when no template bears that name. Its root has a MubblePickup of this kind.
    Object* PickupTemplate() const;

    Color GetRarityColor() const { return ColorOf(rarity); }
    /// In the current language.
    std::string GetRarityName() const { return DisplayNameOf(rarity); }
    /// The fixed Russian or English word, whatever the current language.
    std::string GetRarityName(bool isRussian) const;

    /// White for a value that is no rarity.
    static Color ColorOf(MubbleRarity rarity);
    /// Its row in the translation table.
    static std::string TextKeyOf(MubbleRarity rarity);
    static std::string DisplayNameOf(MubbleRarity rarity);
};
