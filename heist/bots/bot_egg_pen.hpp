#pragma once

#include "engine/render/mesh_renderer.hpp"
#include "heist/bots/bot_pen.hpp"

#include <optional>

class BotPlacedEgg;
struct CarriedEgg;

/// Where a rival plants its eggs, each on a random free spot.
class BotEggPen : public BotPen {
public:
    /// When empty, a new child.
    Ref<Object> placedEggRoot;
    Material dirtMaterial;
    /// Metres.
    float minimumEggSpacing = 1.3f;

    BotEggPen() : BotPen(10, 0.7f) {}

    void Setup(BoxCollider* bounds, Object* root, const Material& dirt, int eggCapacity);

    /// An egg stops counting as soon as it is opened.
    int Count() const override { return static_cast<int>(PlacedEggs().size()); }
    /// In the order of planting.
    const std::vector<Ref<BotPlacedEgg>>& PlacedEggs() const;
    /// The earliest planted of those that are ready, or null.
    BotPlacedEgg* GetReadyEgg() const;

    /// Null when the pen is full or no spot is found. `headStart` is the share of the hatch time already passed.
    BotPlacedEgg* TryPlace(const CarriedEgg& egg, float hatchSeconds, float headStart);
    void Remove(BotPlacedEgg& egg);

private:
    void Wake() override;
    void DrawGizmos() override { DrawBounds({0.95f, 0.7f, 0.2f, 0.25f}); }

    std::optional<Vec3> FindFreePoint() const;

    /// Read it through PlacedEggs, which drops those that are gone.
    mutable std::vector<Ref<BotPlacedEgg>> placedEggs;
};
