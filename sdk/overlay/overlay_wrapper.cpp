#include "sdk/overlay/overlay_wrapper.hpp"

#include "engine/platform/device.hpp"
#include "sdk/core/event_dispatcher.hpp"
#include "sdk/overlay/responsive_values.hpp"

OverlayWrapper::OverlayWrapper(IEventAggregator& bus, IEventDispatcher& eventDispatcher) : ScopedSubscriber(bus)
{
    eventDispatcher.LateFrame().Subscribe(subscriptions, [this] {
        const Vec2 screen = Screen::Size();
        overlayContainer.RecalculateModules({screen.x, screen.y});
    });
    eventDispatcher.DrawPass().Subscribe(subscriptions, [this] { overlayContainer.DrawStack(); });
}
