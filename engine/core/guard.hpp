#pragma once

class Object;

/// Logs the exception being handled, naming the object it came from. During start-up a ContentError is thrown on
/// instead, so that a game with broken content does not start.
void ReportCaughtException(const Object* source);

/// How many exceptions have been logged that way in this run. A sound game has none.
int CaughtExceptionCount();

/// Runs a callback so that what it throws is logged and the frame goes on.
template <typename Callback>
void Guarded(Callback&& callback, const Object* source = nullptr)
{
    try {
        callback();
    } catch (...) {
        ReportCaughtException(source);
    }
}

/// The engine's side: marks the span in which a ContentError passes the guards.
void SetStartingUp(bool value);
