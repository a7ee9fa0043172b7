/*
 * Holds the parts of a rival's home together and shows whose home it is. References set by Setup
 * or beforehand win, and Wake searches just for those still empty, inactive children included. The
 * home point and the spawn point are not searched for: their accessors fall back to the base each
 * time they are read.
 */
#include "heist/bots/bot_base.hpp"

#include "engine/core/gizmos.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "heist/bots/bot_egg_pen.hpp"
#include "heist/bots/bot_pet_pen.hpp"
#include "heist/bots/bot_treadmill.hpp"
#include "services/ui/optional_parts.hpp"

void BotBase::Setup(BotEggPen* eggs, BotPetPen* pets, Object* home, Object* spawn, BotTreadmill* training, float radius)
{
    eggPen = eggs;
    petPen = pets;
    homePoint = home;
    botSpawnPoint = spawn;
    treadmill = training;
    // A radius of 0 becomes 0.5, so that home stays an area the bot can arrive in.
    approachRadius = std::max(0.5f, radius);
}

void BotBase::Wake()
{
    if (!eggPen)
        eggPen = Owner().GetInChildren<BotEggPen>(Inactive::Include);
    if (!petPen)
        petPen = Owner().GetInChildren<BotPetPen>(Inactive::Include);
    if (!treadmill)
        treadmill = Owner().GetInChildren<BotTreadmill>(Inactive::Include);
}

void BotBase::ShowOwner(const std::string& name, Color color)
{
    for (const Ref<MeshRenderer>& part : paintwork)
        part->material.color = color;
    if (signPlate)
        signPlate->color = color;
    SetText(signText, name);
}

BotEggPen* BotBase::EggPen() const
{
    return eggPen;
}

BotPetPen* BotBase::PetPen() const
{
    return petPen;
}

BotTreadmill* BotBase::Treadmill() const
{
    return treadmill;
}

void BotBase::DrawGizmos()
{
    Gizmos::WireSphere(HomePoint().Position(), approachRadius, {1, 0.85f, 0.25f, 0.9f});
    if (!botSpawnPoint)
        return;
    constexpr Color color{0.4f, 0.7f, 1, 1};
    // The tip lies 1.6 along the spawn point's own z axis, so the arrow turns with it.
    const Vec3 tip = botSpawnPoint->ToWorld({0, 0, 1.6f});
    Gizmos::WireSphere(SpawnPosition(), 0.45f, color);
    for (const Vec3& from : {Vec3(), Vec3(-0.3f, 0, 1.1f), Vec3(0.3f, 0, 1.1f)})
        Gizmos::Line(botSpawnPoint->ToWorld(from), tip, color);
}
