#include "engine/core/per_run.hpp"

#include <vector>

namespace {

std::vector<void (*)()>& Destroyers()
{
    static std::vector<void (*)()> destroyers;
    return destroyers;
}

} // namespace

void AtEndOfRun(void (*destroy)())
{
    Destroyers().push_back(destroy);
}

void EndRun()
{
    // A destructor may bring another PerRun object back; that one is then simply the next to go.
    auto& destroyers = Destroyers();
    while (!destroyers.empty()) {
        const auto destroy = destroyers.back();
        destroyers.pop_back();
        destroy();
    }
}
