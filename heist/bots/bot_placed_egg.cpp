/*
 * Builds a planted egg, times its hatching by the game clock and plays its motions. Create fixes
 * the moment of readiness once, and IsReady only compares the clock with it, so nothing has to
 * count down. OpenAndCollect raises the opened flag at once, while the object lives on until the
 * pop is done.
 */
#include "heist/bots/bot_placed_egg.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "heist/bots/bot_loot.hpp"
#include "heist/eggs/egg_definition.hpp"
#include "heist/eggs/egg_motion.hpp"
#include "heist/eggs/egg_visual_factory.hpp"

BotPlacedEgg* BotPlacedEgg::Create(Object& parent, Vec3 position, const CarriedEgg& egg, const Material& dirtMaterial,
                                   float hatchSeconds, float headStart)
{
    if (!egg.kind || !egg.kind->worldModel)
        return nullptr;
    Object& object = Object::Create("BotEgg_" + egg.kind->id);
    object.SetParent(&parent, Keep::WorldPose);
    object.SetPosition(position);

    BotPlacedEgg& placed = object.Add<BotPlacedEgg>();
    placed.egg = {egg.kind, egg.area, EggSizeSystem::Clamp(egg.sizeMultiplier)};
    // The hatch time is at least one second, then cut by the head start: 60 s with 0.25 leaves 45
    // s, and a head start of 1 makes the egg ready at once.
    placed.readyAtTime = Time::Now() + std::max(1.0f, hatchSeconds) * (1 - Clamp01(headStart));
    EggVisualFactory::CreateDirt(object, dirtMaterial);
    placed.shakeTarget = EggVisualFactory::CreateEgg(object, egg.kind, "EggVisual", true);
    placed.shakeTarget->SetLocalScale(placed.SizeMultiplier());
    placed.BeginShaking();
    return &placed;
}

bool BotPlacedEgg::IsReady() const
{
    return !opened && Time::Now() >= readyAtTime;
}

void BotPlacedEgg::BeginShaking()
{
    if (!shakeTarget)
        return;
    // Ends the earlier wobble, so that a second call does not leave two tweens turning one object.
    shakeTween.Kill();
    shakeTween = EggMotion::Wobble(*this, *shakeTarget,
                                   {.pauseBefore = Random::Range(0.5f, 2.5f),
                                    .angle = 9,
                                    .duration = 0.65f,
                                    .pauseAfter = Random::Range(3.5f, 5.5f)});
}

const PetDefinition* BotPlacedEgg::OpenAndCollect()
{
    // The exchange sets the flag and tells whether it was set before, so a call during the pop
    // yields no second pet. Readiness is not tested here; that is left to the caller.
    if (std::exchange(opened, true))
        return nullptr;
    shakeTween.Kill();
    if (shakeTarget) {
        EggMotion::Pop(*this, *shakeTarget, {.swell = 0.3f, .angle = 20, .duration = 0.3f, .shrinkDuration = 0.2f})
            .OnDone(*this, [this] { Owner().Destroy(); });
    } else {
        Owner().Destroy();
    }
    return BotLoot::RollPet(egg.kind);
}
