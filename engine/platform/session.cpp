#include "engine/platform/session.hpp"

#include <stdexcept>

Session& Session::Get()
{
    // Not a PerRun object, because those may still need the host as they die.
    static Session session;
    return session;
}

Host& Session::CurrentHost()
{
    if (!Get().host)
        throw std::logic_error("no engine is running");
    return *Get().host;
}
