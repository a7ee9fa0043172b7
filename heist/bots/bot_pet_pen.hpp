#pragma once

#include "heist/bots/bot_pen.hpp"
#include "heist/pets/wandering_pet.hpp"

class BotPetPen;

/// A rival's pet. It strolls about as the player's do, and earns nothing.
class BotPetActor : public WanderingPet {
public:
    void Setup(const PetDefinition* kind, const BotPetPen& pen, float size);
};

/// Where a rival keeps its pets until it sells them.
class BotPetPen : public BotPen {
public:
    /// When empty, a new child.
    Ref<Object> petRoot;

    BotPetPen() : BotPen(8, 0.6f) {}

    void Setup(BoxCollider* bounds, Object* root, int petCapacity);

    int Count() const override;
    /// False without a kind, and when the pen is full.
    bool TryAdd(const PetDefinition* kind, float size);
    /// Takes out a random pet and gives its kind. Null when the pen is empty.
    const PetDefinition* TryRemoveOne();

    PenArea Area() const { return {Owner(), penBounds, boundsInset}; }
    Vec3 GetRandomWorldPoint(float height) const { return Area().RandomPoint(height); }
    float GroundY() const { return OnGround(Center()).y; }

private:
    void Wake() override;
    void DrawGizmos() override { DrawBounds({0.35f, 0.85f, 0.45f, 0.25f}); }

    /// Count drops those that are gone.
    mutable std::vector<Ref<BotPetActor>> actors;
};
