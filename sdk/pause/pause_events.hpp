#pragma once

/// Turns the application's focus and pause notices into reasons to pause.
class IPauseEvents {
public:
    virtual ~IPauseEvents() = default;

    virtual void FocusChanged(bool focus) = 0;
    virtual void PauseChanged(bool pause) = 0;
};
