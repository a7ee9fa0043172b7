#pragma once

#include "engine/core/math.hpp"
#include "engine/tween/tween.hpp"
#include "heist/pets/pet_sales.hpp"
#include "services/interaction/proximity_spot.hpp"

#include <array>

class PetCollection;
class PetSellPrompt;

/// The spot where pets are sold. While the player is on it, two prompts float side by side above: one for the pet in
/// the hands, held with E, and one for all pets in the inventory, held with F.
class PetSellZone : public ProximitySpot {
public:
    using SellAction = PetSales::SellAction;

    /// After the camera's own late step.
    static constexpr int ExecutionOrder = 1000;

    /// The object of a shop on which a zone is put when the scene has none.
    static constexpr std::string_view ShopSpotName = "BasicZoneYellow";

    /// Where the bottom edges of the prompts float; when empty, at `promptOffset` from this object.
    Ref<Object> promptPoint;
    Vec3 promptOffset{0, 2.15f, 0};
    /// Metres from that point to each prompt's place beside it. The cards stand from there toward each other, with a
    /// narrow gap between them, however wide their lines make them.
    float promptHorizontalSpacing = 0.82f;
    float holdDuration = 1.5f;
    float showDuration = 0.15f;
    float hideDuration = 0.15f;

    /// The scene's sell zone, else a new one on the shop's spot, else null. Any other spot on that object is switched
    /// off, and lends a new zone its radius.
    static PetSellZone* EnsureRuntimeZone();

    bool PromptsReady() const { return promptRoot && prompts[0] && prompts[1]; }

private:
    void Begin() override;
    void Tick() override;
    void LateTick() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnPlayerEnter() override;
    void OnPlayerExit() override;

    void CreatePrompts();
    void DestroyPrompts();
    void RefreshPrompts();
    void HideImmediately();
    Tween AnimatePrompts(Tween (PetSellPrompt::*animation)(float), float seconds);

    Ref<PetCollection> collection;
    Ref<Object> promptRoot;
    /// Left, then right.
    std::array<Ref<PetSellPrompt>, 2> prompts;
    Tween visibilityTween;
};
