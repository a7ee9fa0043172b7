#pragma once

#include "services/interaction/interaction_trigger.hpp"

class MubbleInfoUI;
struct MubbleData;

/// A creature lying in the world, free to whoever holds its prompt before its time runs out.
class MubblePickup : public InteractionTrigger {
public:
    const MubbleData* mubbleData = nullptr;
    /// Seconds of game time.
    float despawnTime = 30;
    bool enableDespawn = true;
    /// Optional.
    Ref<MubbleInfoUI> infoUI;

    /// Taken by the player: the creature is about to be in the hands, and this object destroyed.
    Event<> onPickedUp;
    Event<> onDespawned;

    /// Stores the kind's pickup template, with its model and as yet no label.
    static MubblePickup& CreateTemplate(const MubbleData& kind);

    const MubbleData* Data() const { return mubbleData; }
    float RemainingTime() const { return remainingTime; }
    bool IsPickedUp() const { return isPickedUp; }

    void SetMubbleData(const MubbleData* data, float despawnDuration);
    void SetRemainingTime(float time);
    /// It then waits until it is taken.
    void DisableDespawn();

    bool WantsPrompt() const override;
    void OnInteractionCompleted() override;

protected:
    void Begin() override;
    void Tick() override;

    virtual void OnPickedUp() {}

private:
    void CountDown();

    float remainingTime = 0;
    bool isPickedUp = false;
};
