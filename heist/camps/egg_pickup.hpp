#pragma once

#include "heist/eggs/egg_size_system.hpp"
#include "services/interaction/interaction_trigger.hpp"
#include "services/shared/pet_area.hpp"

#include <span>

class EggGuard;
class IGuardVictim;
struct EggDefinition;

/// An egg on a guard's slot. While a thief has it, it stays there hidden, until the theft has succeeded or failed.
class EggPickup : public InteractionTrigger {
public:
    /// Seconds until it is back after a bot has lost it, or after a delivery that no guard's slot claims.
    float respawnDelay = 12;

    /// Every pickup of this run that has woken and still exists, oldest first. That includes the inactive ones of a
    /// special zone that is closed today.
    static std::span<EggPickup* const> Spawned();

    void Setup(const EggDefinition* definition, EggGuard* assignedGuard, int slotIndex, float instanceSize);
    /// Replaces the model, and puts the prompt half-way up the new one.
    void CreateVisual();

    const EggDefinition* Egg() const { return egg; }
    EggGuard* Guard() const;
    PetArea Area() const { return petArea; }
    float SizeMultiplier() const { return sizeMultiplier; }
    /// It lies on its slot.
    bool IsAvailable() const { return available; }
    void SetAvailable(bool value);

    /// The player's theft, and its two endings.
    void OnInteractionCompleted() override;
    void CompleteDelivery();
    void ResetAfterFailedTheft();

    /// A bot reserves an egg, walks to it, steals it, and reports how that ended. A reservation keeps off other bots
    /// but not the player.
    bool IsFreeForBot() const { return available && !reservedByBot; }
    bool TryReserveForBot();
    void CancelBotReservation() { reservedByBot = false; }
    bool BotSteal(IGuardVictim* thief);
    void CompleteBotDelivery();
    void CancelBotTheft();

private:
    void Wake() override;
    void Begin() override;
    void Tick() override;
    void OnDestroyed() override;
    void Retranslate() override { RefreshPrompt(); }

    void RefreshPrompt();
    void Deliver();
    void StartRespawn();
    Routine Respawn();

    const EggDefinition* egg = nullptr;
    Ref<Object> visualRoot;
    Ref<EggGuard> guard;
    int guardSlotIndex = -1;
    PetArea petArea = PetArea::Forest;
    float sizeMultiplier = EggSizeSystem::MinimumSize;
    bool available = true;
    bool reservedByBot = false;
    bool takenByBot = false;
};
