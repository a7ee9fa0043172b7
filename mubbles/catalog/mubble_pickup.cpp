/*
 * Runs a creature that lies in the world until it is taken or its time runs out. While the player
 * has room, Tick lets the base trigger work the prompt, and then it counts down. A completed
 * interaction hands the kind to the carrier, a spent countdown raises onDespawned, and either way
 * the object is destroyed. Once isPickedUp is set, the countdown stops.
 */
#include "mubbles/catalog/mubble_pickup.hpp"

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/render/model.hpp"
#include "mubbles/catalog/mubble_data.hpp"
#include "mubbles/catalog/mubble_info_ui.hpp"
#include "mubbles/inventory/player_mubble_carrier.hpp"
#include "mubbles/lucky_blocks/lucky_block_pickup_tracker.hpp"

namespace {

// Without a carrier in the scene nothing can be taken.
bool CanBeTaken()
{
    const PlayerMubbleCarrier* carrier = PlayerMubbleCarrier::Instance();
    return carrier && carrier->CanPickUpMore();
}

} // namespace

MubblePickup& MubblePickup::CreateTemplate(const MubbleData& kind)
{
    Object& root = Object::CreateTemplate(kind.pickupTemplate);
    // It looks down the lane, at whoever comes from home.
    if (kind.model)
        kind.model->Instantiate(&root).SetLocalRotation(Euler(0, 180, 0));
    MubblePickup& pickup = root.Add<MubblePickup>();
    // Only the address is kept, so the kind must outlive the template.
    pickup.mubbleData = &kind;
    return pickup;
}

void MubblePickup::SetMubbleData(const MubbleData* data, float despawnDuration)
{
    mubbleData = data;
    if (data)
        SetData(data->mubbleName, data->price, interactionType);
    SetRemainingTime(despawnDuration);
}

void MubblePickup::SetRemainingTime(float time)
{
    // Begin applies despawnTime again, so both are set: a zone that gives 80 seconds before then
    // keeps its 80 instead of falling back to the default 30.
    remainingTime = despawnTime = time;
    if (infoUI && mubbleData)
        infoUI->Initialize(mubbleData, time);
}

void MubblePickup::DisableDespawn()
{
    enableDespawn = false;
    if (infoUI)
        infoUI->HideTimer();
}

bool MubblePickup::WantsPrompt() const
{
    return !isPickedUp && InteractionTrigger::WantsPrompt();
}

void MubblePickup::OnInteractionCompleted()
{
    if (isPickedUp)
        return;
    if (!CanBeTaken()) {
        Log::Info("[MubblePickup] Нет свободного места для маббла, подбор отменён");
        return;
    }
    // Set before the base call and the events, so a handler that completes the interaction again
    // returns at the top.
    isPickedUp = true;
    InteractionTrigger::OnInteractionCompleted();
    OnPickedUp();
    onPickedUp.Raise();
    if (PlayerMubbleCarrier* carrier = PlayerMubbleCarrier::Instance())
        carrier->PickUp(mubbleData);
    if (auto* tracker = Owner().Get<LuckyBlockPickupTracker>())
        tracker->MarkAsPickedUp();
    Owner().Destroy();
}

void MubblePickup::Begin()
{
    InteractionTrigger::Begin();
    // Must come before SetMubbleData, which hands the type on to SetData.
    if (mubbleData)
        interactionType = InteractionType::Buy;
    SetMubbleData(mubbleData, despawnTime);
}

void MubblePickup::Tick()
{
    if (CanBeTaken()) {
        InteractionTrigger::Tick();
    } else if (playerInside) {
        // Forgetting the player brings the prompt back as soon as there is room.
        HidePrompt();
        playerInside = false;
    }
    if (enableDespawn && !isPickedUp)
        CountDown();
}

void MubblePickup::CountDown()
{
    remainingTime -= Time::Delta();
    if (infoUI)
        infoUI->UpdateTimer(remainingTime);
    if (remainingTime > 0)
        return;
    // With the player forgotten, a hold that ends later in this frame cannot take it.
    playerInside = false;
    HidePrompt();
    onDespawned.Raise();
    Owner().Destroy();
}
