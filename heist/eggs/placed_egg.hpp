#pragma once

#include "engine/tween/tween.hpp"
#include "heist/eggs/egg_size_system.hpp"
#include "services/interaction/interaction_trigger.hpp"
#include "services/shared/pet_area.hpp"

#include <optional>

class EggPen;
struct EggDefinition;
struct Material;
struct PetDefinition;

/// An egg planted in the pen. It counts down on the wall clock and then opens, by the prompt or from the hatch list,
/// into a pet. An opening is not saved: an egg whose reveal is cut short by a quit is there again at the next start.
class PlacedEgg : public InteractionTrigger {
public:
    static inline Event<PlacedEgg&> AnyOpeningStarted;

    const EggDefinition* egg = nullptr;
    /// Where it was stolen: the pet's zone, and the zone whose pity counts.
    PetArea petArea = PetArea::Forest;
    /// The model that shakes and pops.
    Ref<Object> shakeTarget;
    std::int64_t hatchReadyUnixSeconds = 0;
    float sizeMultiplier = EggSizeSystem::MinimumSize;
    /// Seconds of a cycle's rest before the shake, of the shake, and of the rest after it.
    float firstShakeDelay = 1.5f;
    float shakeDuration = 0.65f;
    float shakeInterval = 4.5f;
    float shakeAngle = 9;

    /// Builds an egg with its mound and label at a world position. With a ready time of 0 its wait starts now. The pen,
    /// which may be null, does not list it until it is registered there.
    static PlacedEgg& Create(EggPen* pen, Object& parent, Vec3 position, const EggDefinition* definition, PetArea area,
                             const Material& dirtMaterial, std::int64_t readyAtUnixSeconds, float sizeMultiplier);
    /// A Forest egg of the smallest size, in the pen on or above `parent`.
    static PlacedEgg& Create(Object& parent, Vec3 position, const EggDefinition* definition,
                             const Material& dirtMaterial);

    const EggDefinition* Egg() const { return egg; }
    PetArea Area() const { return petArea; }
    std::int64_t HatchReadyUnixSeconds() const { return hatchReadyUnixSeconds; }
    float SizeMultiplier() const { return sizeMultiplier; }
    bool IsOpening() const { return isOpening; }
    std::int64_t RemainingSeconds() const;
    bool IsReady() const { return RemainingSeconds() == 0; }
    /// What the prompt calls it: "Forest Egg (01:05)", and once ready the name alone.
    std::string GetInteractionName() const;

    void SetOwner(EggPen* pen);
    /// 0 or less means now. Saves the pen.
    void SetHatchReadyTime(std::int64_t unixSeconds);
    /// Rolls the pet, holds an inventory slot for it and starts the reveal. Logs why it refuses.
    bool TryOpen();
    void OnInteractionCompleted() override;

private:
    void Begin() override;
    void Tick() override;
    void Retranslate() override { RefreshPrompt(); }

    void RefreshPrompt();
    void StartShaking();
    Routine Reveal(const PetDefinition* pet);
    Tween ShowPet(const PetDefinition& pet);

    Ref<EggPen> owner;
    Tween shakeTween;
    bool isOpening = false;
    std::optional<std::int64_t> lastDisplayedRemaining;
};
