#pragma once

#include "sdk/overlay/overlay_wrapper.hpp"

/// Shows nothing on a device. In the editor it dims a paused game and stands in for the platform's rewarded ads.
class OverlayMinimal final : public OverlayWrapper,
                             ScopedSubscriber<AdsMasterEvent>,
                             ScopedSubscriber<PauseMasterEvent> {
public:
    OverlayMinimal(IEventAggregator& bus, IEventDispatcher& eventDispatcher, const RuntimeAssets& assets);

    const OverlayContainer& Modules() const { return overlayContainer; }

private:
    void InitializeModules(const RuntimeAssets& assets);
    void SetDefaultDrawStack();
    using OverlayWrapper::OnEvent;
    void OnEvent(const AdsMasterEvent& event) override;
    void OnEvent(const PauseMasterEvent& event) override;

    IEventAggregator& eventAggregator;
};
