#pragma once

#include "engine/platform/host.hpp"

/// The run's link to its host. Private to the engine.
struct Session {
    Host* host = nullptr;
    std::string identifier;
    bool focused = true;

    static Session& Get();
    /// Throws when no engine is running.
    static Host& CurrentHost();
};
