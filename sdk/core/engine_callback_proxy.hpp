/*
 * Turns the engine's virtual callbacks into public events, so that code which is not a component
 * can subscribe to them.
 */
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"

/// Raises one event for each of the engine's callbacks.
class EngineCallbackProxy final : public Component {
public:
    Event<> StartedEvent;
    Event<bool> FocusChangedEvent;
    Event<bool> PauseChangedEvent;
    Event<> DrawPassEvent;
    Event<> LateFrameEvent;
    Event<> DestroyedEvent;

private:
    // Private overrides still run when called virtually through Component, while holders of the
    // proxy see only the events.
    void Begin() override { StartedEvent.Raise(); }
    void OnFocusChanged(bool focused) override { FocusChangedEvent.Raise(focused); }
    void OnPauseChanged(bool paused) override { PauseChangedEvent.Raise(paused); }
    void DrawImmediate() override { DrawPassEvent.Raise(); }
    void LateTick() override { LateFrameEvent.Raise(); }
    void OnDestroyed() override { DestroyedEvent.Raise(); }
};
