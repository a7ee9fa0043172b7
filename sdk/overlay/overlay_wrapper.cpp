/*
 * Ties the overlay to the frame: it lays out the modules on each late frame and draws them on each
 * draw pass.
 */
#include "sdk/overlay/overlay_wrapper.hpp"

#include "engine/platform/device.hpp"
#include "sdk/core/event_dispatcher.hpp"

OverlayWrapper::OverlayWrapper(IEventAggregator& bus, IEventDispatcher& eventDispatcher) : ScopedSubscriber(bus)
{
    eventDispatcher.LateFrame().Subscribe(subscriptions, [this] {
        const Vec2 screen = Screen::Size();
        // Rebuilt whole, so no metric of an earlier size survives.
        responsiveValues = {screen.x, screen.y};
        overlayContainer.RecalculateModules(responsiveValues);
    });
    eventDispatcher.DrawPass().Subscribe(subscriptions, [this] { overlayContainer.DrawStack(); });
}
