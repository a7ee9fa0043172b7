/*
 * Takes an egg from the bot's hands through the egg pen to a pet in the pet pen or at the sell
 * zone. Planting ends in Idle, and TickIdle later sets openTarget once an egg is ripe. OpenEgg
 * swaps that target for carriedPet, which drives the delivery.
 */
#include "heist/bots/bot_brain.hpp"

#include "engine/core/random.hpp"
#include "heist/bots/bot_agent.hpp"
#include "heist/bots/bot_egg_pen.hpp"
#include "heist/bots/bot_pet_pen.hpp"
#include "heist/bots/bot_placed_egg.hpp"
#include "heist/bots/bot_world.hpp"
#include "heist/eggs/egg_definition.hpp"
#include "heist/pets/pet_sell_zone.hpp"

// All of this is done from the home point: PlaceEgg and then, once the egg is ready, GoToReadyEgg, OpenEgg, DeliverPet.

namespace {

/// Seconds.
constexpr float PauseAfterFailedPlanting = 3;

float Breather()
{
    return Random::Range(0.3f, 1.2f);
}

} // namespace

void BotBrain::TickPlaceEgg()
{
    if (!carriedEgg.kind || !eggPen)
        return Enter(BotState::Idle);
    if (!WalkTo(HomePosition(), homeArriveDistance))
        return;
    agent->Stop();
    if (IsWaiting())
        return;
    // On failure the egg stays in hand, and Idle looks at it again after the pause.
    if (!Plant(carriedEgg, 0))
        return EnterFor(BotState::Idle, PauseAfterFailedPlanting);
    carriedEgg = {};
    agent->ClearHands();
    EnterFor(BotState::Idle, Breather());
}

// Callers make sure of eggPen and egg.kind first. A kind of 60 seconds with a stat multiplier of 2
// and the default time scale of 0.35 hatches in 42.
bool BotBrain::Plant(const CarriedEgg& egg, float headStart)
{
    const float hatchSeconds =
        egg.kind->hatchDurationSeconds * EggSizeSystem::GetStatMultiplier(egg.sizeMultiplier) * hatchTimeScale;
    return eggPen->TryPlace(egg, hatchSeconds, headStart) != nullptr;
}

// False means that Idle has already been entered, so the caller has to return at once.
bool BotBrain::KeepsOpenTarget()
{
    if (openTarget && !openTarget->IsOpened())
        return true;
    openTarget = nullptr;
    Enter(BotState::Idle);
    return false;
}

void BotBrain::TickGoToReadyEgg()
{
    if (!KeepsOpenTarget() || !WalkTo(HomePosition(), homeArriveDistance))
        return;
    agent->Stop();
    agent->FaceTowards(openTarget->Owner().Position());
    EnterFor(BotState::OpenEgg, openEggDuration);
}

void BotBrain::TickOpenEgg()
{
    if (!KeepsOpenTarget())
        return;
    agent->Stop();
    agent->FaceTowards(openTarget->Owner().Position());
    if (IsWaiting())
        return;

    // Size and pet are both taken before Remove, while the egg is still in the pen.
    carriedPetSize = openTarget->SizeMultiplier();
    carriedPet = openTarget->OpenAndCollect();
    if (eggPen)
        eggPen->Remove(*openTarget);
    openTarget = nullptr;
    if (!carriedPet)
        return Enter(BotState::Idle);
    agent->ShowPet(carriedPet, carriedPetSize);
    Enter(BotState::DeliverPet);
}

// Room is checked again each frame, so a pen that fills up during the walk sends the bot to the
// sell zone, where SellPets takes the pet from its hands. With neither a slot nor a zone the pet
// is put down without payment.
void BotBrain::TickDeliverPet()
{
    if (!carriedPet)
        return Enter(BotState::Idle);
    if (petPen && petPen->HasFreeSlot()) {
        if (!WalkTo(HomePosition(), homeArriveDistance))
            return;
        petPen->TryAdd(carriedPet, carriedPetSize);
        PutDownPet();
        EnterFor(BotState::Idle, Breather());
    } else if (!TryBeginStand(BotWorld::FindSellZone(), BotState::GoToSellShop)) {
        PutDownPet();
        Enter(BotState::Idle);
    }
}

void BotBrain::PutDownPet()
{
    carriedPet = nullptr;
    agent->ClearHands();
}
