#pragma once

#include "engine/core/event.hpp"
#include "sdk/events/event_aggregator.hpp"
#include "sdk/events/master_events.hpp"
#include "sdk/overlay/overlay_container.hpp"
#include "sdk/overlay/responsive_values.hpp"

class IEventDispatcher;

/// Base of the overlay variants: it keeps the modules that a variant registers in the SDK's language and fitted to the
/// screen, and draws them over the game.
class OverlayWrapper : ScopedSubscriber<LanguageMasterEvent> {
protected:
    OverlayWrapper(IEventAggregator& bus, IEventDispatcher& eventDispatcher);

    OverlayContainer overlayContainer;

    void OnEvent(const LanguageMasterEvent& event) override { overlayContainer.LocalizeModules(event.languageType); }

private:
    ResponsiveValues responsiveValues;
    Subscriptions subscriptions;
};
