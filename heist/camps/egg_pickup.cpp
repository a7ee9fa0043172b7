/*
 * Runs one stealable egg: its model, its prompt and its theft by the player or a bot. A theft
 * clears `available`, which hides the egg and stops the trigger's Tick. When the player fails the
 * egg is back at once; when a bot fails it returns after respawnDelay. A delivery is offered to
 * the guard, which destroys the pickup if it is still its slot's egg; otherwise the egg respawns.
 */
#include "heist/camps/egg_pickup.hpp"

#include "engine/core/per_run.hpp"
#include "heist/camps/egg_carry_controller.hpp"
#include "heist/camps/egg_guard.hpp"
#include "heist/eggs/egg_definition.hpp"
#include "heist/eggs/egg_visual_factory.hpp"
#include "services/ui/optional_parts.hpp"

namespace {

struct PickupRegistry {
    std::vector<EggPickup*> spawned;
};

} // namespace

std::span<EggPickup* const> EggPickup::Spawned()
{
    // A view of the live list: a pickup that wakes or is destroyed while a caller loops over it
    // can invalidate the view.
    return PerRun<PickupRegistry>().spawned;
}

void EggPickup::Wake()
{
    PerRun<PickupRegistry>().spawned.push_back(this);
}

void EggPickup::Begin()
{
    if (egg)
        RefreshPrompt();
    InteractionTrigger::Begin();
}

void EggPickup::Tick()
{
    if (available)
        InteractionTrigger::Tick();
}

void EggPickup::OnDestroyed()
{
    std::erase(PerRun<PickupRegistry>().spawned, this);
}

void EggPickup::Setup(const EggDefinition* definition, EggGuard* assignedGuard, int slotIndex, float instanceSize)
{
    egg = definition;
    guard = assignedGuard;
    guardSlotIndex = slotIndex;
    petArea = guard ? guard->Area() : PetArea::Forest;
    sizeMultiplier = EggSizeSystem::Clamp(instanceSize);
    // Uses the egg and the size, so both must be set by now.
    CreateVisual();
    RefreshPrompt();
}

void EggPickup::CreateVisual()
{
    if (!visualRoot)
        visualRoot = Owner().CreateChild("EggVisualRoot");
    for (Object* old : visualRoot->Children())
        old->Destroy();
    Object& visual = EggVisualFactory::CreateEgg(*visualRoot, egg, "EggVisual", true);
    visual.SetLocalScale(sizeMultiplier);

    if (!panelPoint)
        panelPoint = Owner().CreateChild("PanelPoint");
    const float top = EggVisualFactory::GetTopLocalY(Owner(), visual, sizeMultiplier * 1.2f);
    // Turned into world space because the height is measured in the pickup's own; a top at 1.8
    // puts the prompt at 0.9.
    panelPoint->SetPosition(Owner().ToWorld({0, top * 0.5f, 0}));
    detectionRadius = 1.3f;
}

void EggPickup::RefreshPrompt()
{
    SetData(DisplayNameOf(egg), 0, InteractionType::Steal);
}

EggGuard* EggPickup::Guard() const
{
    return guard;
}

void EggPickup::SetAvailable(bool value)
{
    available = value;
    SetShown(visualRoot, available);
    if (!available) {
        HidePrompt();
        // A player who is still here when the egg comes back gets the prompt anew.
        playerInside = false;
    }
}

void EggPickup::OnInteractionCompleted()
{
    EggCarryController* hands = EggCarryController::Instance();
    // The hands must accept the egg before it is hidden and the guard woken, or a full inventory
    // would still start a chase.
    if (!available || !hands || !hands->TrySteal(this, egg))
        return;
    SetAvailable(false);
    // No victim is passed, which tells the guard that the thief is the player.
    if (guard)
        guard->Alert(&hands->Owner());
    InteractionTrigger::OnInteractionCompleted();
}

void EggPickup::CompleteDelivery()
{
    // Comes before Deliver, which may destroy this pickup.
    if (guard)
        guard->ReturnToPost();
    Deliver();
}

void EggPickup::ResetAfterFailedTheft()
{
    // Stops a respawn that is still waiting, as the egg is put back right here.
    StopAllRoutines();
    SetAvailable(true);
    if (guard)
        guard->ReturnToPost();
}

bool EggPickup::TryReserveForBot()
{
    if (!IsFreeForBot())
        return false;
    reservedByBot = true;
    return true;
}

bool EggPickup::BotSteal(IGuardVictim* thief)
{
    // A reservation alone is not enough, because the player may have taken the egg while the bot
    // was on its way.
    if (!available || !thief || !reservedByBot)
        return false;
    SetAvailable(false);
    takenByBot = true;
    if (guard)
        guard->Alert(&thief->Transform(), thief);
    return true;
}

void EggPickup::CompleteBotDelivery()
{
    reservedByBot = takenByBot = false;
    Deliver();
}

void EggPickup::CancelBotTheft()
{
    reservedByBot = false;
    // If the player took the egg that this bot was after, it must not come back while it is in the player's hands.
    if (std::exchange(takenByBot, false) && !available)
        StartRespawn();
}

void EggPickup::Deliver()
{
    // After a true result this pickup is marked for destruction and must not start a respawn.
    if (!guard || !guard->HandleEggDelivered(*this, guardSlotIndex))
        StartRespawn();
}

void EggPickup::StartRespawn()
{
    // Keeps a single wait running, counted from the latest call.
    StopAllRoutines();
    // An inactive pickup, such as one in a closed zone, gets its egg back without the wait instead
    // of starting a routine.
    if (IsActiveAndEnabled())
        StartRoutine(Respawn());
    else
        SetAvailable(true);
}

Routine EggPickup::Respawn()
{
    co_await Seconds(respawnDelay);
    SetAvailable(true);
}
