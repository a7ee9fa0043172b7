/*
 * Registers the modules and shows or hides them by event. In the editor a request for a rewarded
 * ad opens the pop-up, whose buttons report the outcome, and a pause turns on the shadow.
 */
#include "sdk/overlay/overlay_minimal.hpp"

#include "engine/platform/device.hpp"
#include "sdk/events/platform_events.hpp"
#include "sdk/overlay/overlay_screens.hpp"

OverlayMinimal::OverlayMinimal(IEventAggregator& bus, IEventDispatcher& eventDispatcher, const RuntimeAssets& assets)
    : OverlayWrapper(bus, eventDispatcher), ScopedSubscriber<AdsMasterEvent>(bus), ScopedSubscriber<PauseMasterEvent>(
                                                                                       bus),
      eventAggregator(bus)
{
    // Registration comes first, since StackModule throws for a type that is not registered.
    InitializeModules(assets);
    SetDefaultDrawStack();
}

void OverlayMinimal::InitializeModules(const RuntimeAssets& assets)
{
    overlayContainer.Register(std::make_unique<ShadowBackground>(assets));
    if (Device::IsEditor())
        overlayContainer.Register(std::make_unique<PopupRewarded>(assets, eventAggregator));
}

void OverlayMinimal::SetDefaultDrawStack()
{
    // Pushed before the shadow, so the pop-up lies over it and is not dimmed.
    if (Device::IsEditor())
        overlayContainer.StackModule<PopupRewarded>();
    overlayContainer.StackModule<ShadowBackground>();
}

void OverlayMinimal::OnEvent(const AdsMasterEvent& event)
{
    if (event.eventSource != EventSource::Rewarded || event.eventType != EventType::Invoke)
        return;
    eventAggregator.Publish(OverlayMasterEvent::rewardedLoading);
    // The pop-up is registered only in the editor; elsewhere Resolve would throw.
    if (Device::IsEditor()) {
        eventAggregator.Publish(AdsPlatformEvent::rewardedBegin);
        overlayContainer.Resolve<PopupRewarded>().Visible = true;
    }
}

// While either application source is among the reasons, Visible keeps its last value: a shadow
// already up for another reason stays up when focus is lost.
void OverlayMinimal::OnEvent(const PauseMasterEvent& event)
{
    // The editor loses focus all the time, and dimming the game for that would only be in the way.
    if (Device::IsEditor() && !event.pauseSources.contains(EventSource::ApplicationFocus) &&
        !event.pauseSources.contains(EventSource::ApplicationPause))
        overlayContainer.Resolve<ShadowBackground>().Visible = event.pauseValue;
}
