/*
 * Keeps a rival's wandering pets: TryAdd makes one at a random point of the pen, and TryRemoveOne
 * takes one out and destroys it. Both go through Count first, which drops pets that were destroyed
 * elsewhere, so such pets neither fill a slot nor get picked.
 */
#include "heist/bots/bot_pet_pen.hpp"

#include "engine/physics/collider.hpp"
#include "heist/pets/pet_definition.hpp"
#include "services/shared/weighted_pick.hpp"

void BotPetActor::Setup(const PetDefinition* kind, const BotPetPen& pen, float size)
{
    Owner().SetName(kind ? "BotPet_" + kind->id : "BotPet");
    StartWandering(kind, size, pen.Area());
}

void BotPetPen::Setup(BoxCollider* bounds, Object* root, int petCapacity)
{
    penBounds = bounds;
    petRoot = root;
    capacity = std::max(1, petCapacity);
}

void BotPetPen::Wake()
{
    BotPen::Wake();
    if (!petRoot)
        petRoot = Owner().CreateChild("BotPets");
}

int BotPetPen::Count() const
{
    std::erase(actors, nullptr);
    return static_cast<int>(actors.size());
}

bool BotPetPen::TryAdd(const PetDefinition* kind, float size)
{
    if (!kind || !HasFreeSlot())
        return false;
    Object& pet = petRoot->CreateChild("BotPet");
    // GroundY probes under the pen's centre, so the random point is asked for at that one height
    // wherever it lies.
    pet.SetPosition(GetRandomWorldPoint(GroundY()));
    actors.emplace_back(pet.Add<BotPetActor>())->Setup(kind, *this, size);
    return true;
}

const PetDefinition* BotPetPen::TryRemoveOne()
{
    if (Count() == 0)
        return nullptr;
    BotPetActor* sold = PickAny(actors);
    std::erase(actors, sold);
    sold->Owner().Destroy();
    return sold->Definition();
}
