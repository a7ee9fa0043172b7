#pragma once

#include "engine/core/event.hpp"
#include "sdk/core/sdk_module.hpp"
#include "sdk/pause/pause_events.hpp"

class IEventDispatcher;

/// Lost focus and a paused application are two reasons, each released by its own notice.
class EnginePauseEvents final : public IPauseEvents, SdkModule {
public:
    EnginePauseEvents(IEventAggregator& bus, IEventDispatcher& eventDispatcher);

    void FocusChanged(bool focus) override;
    void PauseChanged(bool pause) override;

private:
    Subscriptions subscriptions;
};
