#pragma once

#include "guidance/tutorials/egg_tutorial_presentation.hpp"
#include "guidance/tutorials/egg_tutorial_setup.hpp"
#include "guidance/tutorials/egg_tutorial_tracking.hpp"
#include "services/shared/egg_tutorial_progress.hpp"

/// Leads a new player from the first egg to the first treadmill ride. It never forbids anything: when the player leaves
/// the path, it falls back to the stage that fits what they have.
///
/// This class decides the stage, in play (egg_tutorial_manager.cpp) and from the save (egg_tutorial_resume.cpp). Which
/// egg and pet it follows is the tracking's business, and what a stage shows is the presentation's.
class EggTutorialManager : public Component,
                           public EggTutorialSetup,
                           public IEggTutorialProgress,
                           public SingleInstance<EggTutorialManager> {
public:
    /// After all that it reconciles with has loaded.
    static constexpr int ExecutionOrder = 100;

    static constexpr std::string_view StageKey = "egg_tutorial_stage_v1";

    /// The start-up hook: adds a tutorial to a scene that has none.
    static void EnsureRuntimeInstance();

    EggTutorialStage CurrentStage() const { return currentStage; }
    bool IsCompleted() const override { return currentStage == EggTutorialStage::Completed; }
    bool IsFirstHatchEgg(const InteractionTrigger* placedEgg) const override;

private:
    void Wake() override;
    void Begin() override;
    void Tick() override;
    void OnDestroyed() override;

    /// The present stage is saved and shown anew.
    void SetStage(EggTutorialStage stage);
    bool IsIn(std::initializer_list<EggTutorialStage> stages) const;

    void Subscribe();
    void OnStolenEggPickedUp();
    void OnStolenEggSecured(const EggDefinition& egg, int slot);
    void OnStolenEggLost();
    void OnInventorySelectionChanged(int slot);
    void OnEggPlaced(PlacedEgg& egg);
    void OnHatchPanelOpened();
    void OnAnyEggOpeningStarted(PlacedEgg& egg);
    void OnPetAdded(const PetRecord& pet, int slot);
    void OnPetPlaced(const PetRecord& pet);
    void OnCashChanged();
    void OnTreadmillUnlocked();
    void OnTreadmillPlayerAttached();

    /// The checks of a frame. Each returns the stage to be in, which is mostly the present one.
    EggTutorialStage CheckStage();
    EggTutorialStage CheckCarriedEgg();
    EggTutorialStage CheckPenEntrance();
    EggTutorialStage CheckPlacedEgg();
    EggTutorialStage CheckHatchedPet();
    EggTutorialStage CheckPetSlot();
    EggTutorialStage CheckPetInHands();
    /// Whether the hands have been without the thing for longer than a change of slots takes.
    bool HasPutAway(bool inHands);

    void Load();
    void Save() const;
    void ReconcileLoadedState();
    EggTutorialStage ResumeWithEgg();
    EggTutorialStage ResumeHatching();
    EggTutorialStage ResumeWithPet();
    EggTutorialStage ResumeAfterPet();

    /// These three capture an egg or a pet, and return the stage that it calls for.
    EggTutorialStage FollowPlacedEgg(PlacedEgg& egg);
    EggTutorialStage FollowPet(const PetRecord& pet);
    EggTutorialStage FollowRemainingEgg();
    /// False when none is being carried.
    bool CaptureStolenEgg();

    bool IsHatchPanelOpen() const;
    bool HasEnoughCash() const;
    bool IsTreadmillUnlocked() const;
    bool IsOnTreadmill() const;

    EggTutorialStage currentStage = EggTutorialStage::FindEgg;
    bool firstEggPickupHintDismissed = false;
    /// The real time since which the stage has lacked what it waits for: an egg or a pet in the hands, or the hatched
    /// pet.
    std::optional<double> missingSince;
    EggTutorialTracking tracking;
    EggTutorialPresentation presentation{*this, tracking};
};
