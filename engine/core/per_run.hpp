#pragma once

/// Has `destroy` called when the engine shuts down, after the last object is gone; last registered, first called.
void AtEndOfRun(void (*destroy)());

/// The one T of this run of the engine: made on first use, destroyed at shutdown. State kept here instead of in a
/// static lets the game quit and start again inside one process with nothing left over. Main thread only.
template <typename T>
T& PerRun()
{
    static T* instance = nullptr;
    if (!instance) [[unlikely]] {
        instance = new T();
        AtEndOfRun([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

/// The engine's side: destroys every PerRun object.
void EndRun();
