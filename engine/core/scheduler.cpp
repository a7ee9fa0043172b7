/*
 * Drives components through waking, running, beginning, the per-frame passes and destruction.
 * Settle compares a component's switch and object with its recorded state and makes the callbacks
 * that are due. A component that starts running for the first time waits among the newcomers until
 * BeginNewcomers begins it and queues it for the passes. Each pass keeps a sorted list that Tidy
 * brings up to date just before a run. Destruction is deferred: Doom only queues, and
 * DestroyDoomed says the goodbyes and then frees.
 */
#include "engine/core/scheduler.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/core/guard.hpp"
#include "engine/core/per_run.hpp"

namespace {

// Places in a pass other than an index.
constexpr int NotListed = -1;
// Queued for the next Tidy. Leaving resets this mark, which is how Tidy recognizes a stale queue
// entry.
constexpr int Joining = -2;

std::vector<Component*> EveryActiveComponent()
{
    return ComponentRegistry::All(ComponentRegistry::QueryFor<Component>(), Inactive::Skip);
}

} // namespace

Scheduler& Scheduler::Get()
{
    return PerRun<Scheduler>();
}

bool Scheduler::RunsBefore(const Component* a, const Component* b)
{
    // Lower execution order first, then lower serial: (0, 9) runs before (5, 2), and (5, 2) before
    // (5, 3).
    return std::pair(a->Kind().executionOrder, a->state.serial) < std::pair(b->Kind().executionOrder, b->state.serial);
}

void Scheduler::Settle(Component& component)
{
    auto& state = component.state;
    if (state.finished)
        return;
    if (!state.woken) {
        if (building || !state.owner->active)
            return;
        // Set before the call, so that a Settle reached from inside Wake does not wake it again.
        state.woken = true;
        Guarded([&] { component.Wake(); }, state.owner);
    }
    // Both flags are read after Wake, so a component that switches itself off there is not enabled
    // first.
    SetRunning(component, component.enabled && state.owner->active);
}

void Scheduler::Settle(std::vector<Component*>& components)
{
    std::ranges::sort(components, RunsBefore);
    for (Component* component : components)
        Settle(*component);
}

void Scheduler::SetRunning(Component& component, bool running)
{
    // The new state is stored before any callback, so asking for the same state again, even from
    // within one, does nothing.
    if (std::exchange(component.state.running, running) == running)
        return;
    if (!running) {
        for (int pass = 0; pass < Component::PassCount; ++pass)
            LeavePass(component, static_cast<Component::Pass>(pass));
    } else if (component.state.begun) {
        JoinPasses(component);
    } else {
        // Its first Begin must come before its first pass, so BeginNewcomers does the joining.
        newcomers.emplace_back(component);
    }
    Guarded([&] { running ? component.OnEnabled() : component.OnDisabled(); }, component.state.owner);
}

void Scheduler::BuildAsleep(const std::function<void()>& build)
{
    building = true;
    try {
        build();
    } catch (...) {
        building = false;
        throw;
    }
    // Must be cleared before settling, or Settle would return without waking anything. Components
    // that were already awake are in the list too, and settling them changes nothing unless their
    // state is out of date.
    building = false;
    std::vector<Component*> sleepers = EveryActiveComponent();
    Settle(sleepers);
}

void Scheduler::BeginNewcomers()
{
    // A Begin may enable further components; they land in the emptied list and get a round of
    // their own.
    while (!newcomers.empty()) {
        std::vector<Component*> batch(newcomers.begin(), newcomers.end());
        newcomers.clear();
        std::erase(batch, nullptr);
        std::ranges::sort(batch, RunsBefore);
        for (Component* component : batch) {
            // One switched off while queued is skipped before `begun` is touched, so enabling it
            // later queues it again. One queued twice begins only once.
            if (!component->state.running || std::exchange(component->state.begun, true))
                continue;
            JoinPasses(*component);
            Guarded([&] { component->Begin(); }, component->state.owner);
        }
    }
}

void Scheduler::JoinPasses(Component& component)
{
    for (int pass = 0; pass < Component::PassCount; ++pass) {
        // One bit per pass: with skippedPasses at 4, only pass 2 is excused.
        const bool excused = (component.state.skippedPasses >> pass & 1) != 0;
        if (excused || (pass == Component::GizmoPass && !drawsGizmos))
            continue;
        component.state.placeInPass[pass] = Joining;
        passes[pass].joining.emplace_back(component);
    }
}

void Scheduler::LeavePass(Component& component, Component::Pass pass)
{
    // An entry still in the joining queue stays there, and Tidy drops it for lacking the Joining
    // mark. A listed one becomes a hole, so the places of the others remain valid.
    const int place = std::exchange(component.state.placeInPass[pass], NotListed);
    if (place >= 0) {
        passes[pass].visits[place].component = nullptr;
        ++passes[pass].holes;
    }
}

void Scheduler::Excuse(Component& component, Component::Pass pass)
{
    // The bit stays set, so JoinPasses also leaves this pass out when the component is enabled
    // again.
    component.state.skippedPasses |= 1 << pass;
    LeavePass(component, pass);
}

void Scheduler::Tidy(Component::Pass pass)
{
    auto& [visits, joining, holes] = passes[pass];
    // Holes alone are tolerated up to an eighth of the list: of 100 visits, 12 holes stay (96 <=
    // 100) and 13 cause a cleanup (104 > 100).
    if (joining.empty() && holes * 8 <= visits.size())
        return;

    std::erase_if(visits, [](const Visit& visit) { return visit.component == nullptr; });
    holes = 0;
    const auto veterans = std::ssize(visits);
    for (Component* component : joining) {
        // One that left and came back since the last run is in the queue twice.
        if (component && component->state.placeInPass[pass] == Joining) {
            // Clearing the mark makes a second queue entry fail the test above. The real place is
            // filled in after sorting.
            component->state.placeInPass[pass] = NotListed;
            visits.push_back({component, component->Kind().executionOrder, component->state.serial});
        }
    }
    joining.clear();

    const auto before = [](const Visit& a, const Visit& b) {
        return std::pair(a.order, a.serial) < std::pair(b.order, b.serial);
    };
    // Erasing kept the veterans in order, so only the added tail needs sorting before the merge.
    std::sort(visits.begin() + veterans, visits.end(), before);
    std::inplace_merge(visits.begin(), visits.begin() + veterans, visits.end(), before);
    for (int place = 0; place < std::ssize(visits); ++place)
        visits[place].component->state.placeInPass[pass] = place;
}

void Scheduler::RunPass(Component::Pass pass, void (Component::*callback)())
{
    Tidy(pass);
    for (const Visit& visit : passes[pass].visits) {
        if (Component* component = visit.component)
            Guarded([&] { (component->*callback)(); }, component->state.owner);
    }
}

void Scheduler::Broadcast(const std::function<void(Component&)>& notice)
{
    std::vector<Component*> audience = EveryActiveComponent();
    std::ranges::sort(audience, RunsBefore);
    for (Component* component : audience) {
        if (component->state.woken)
            Guarded([&] { notice(*component); }, component->state.owner);
    }
}

void Scheduler::SendFocus(bool focused)
{
    Broadcast([focused](Component& component) { component.OnFocusChanged(focused); });
}

void Scheduler::SendPause(bool paused)
{
    Broadcast([paused](Component& component) { component.OnPauseChanged(paused); });
}

void Scheduler::SendQuit()
{
    Broadcast([](Component& component) { component.OnQuit(); });
}

void Scheduler::Doom(Object& object)
{
    // Queued once however often it is doomed, so it is deleted once.
    if (!std::exchange(object.doomed, true))
        doomedObjects.emplace_back(object);
}

void Scheduler::Doom(Component& component)
{
    if (!std::exchange(component.state.doomed, true))
        doomedComponents.emplace_back(component);
}

void Scheduler::Collect(const Object& root, std::vector<Component*>& found)
{
    for (const auto& component : root.components) {
        if (!component->state.finished)
            found.push_back(component.get());
    }
    for (const Object* child : root.children)
        Collect(*child, found);
}

void Scheduler::Deactivate(Object& root)
{
    // Only the flag drops here; Finish then switches the components off one by one. Meanwhile a
    // Settle cannot start any of them again.
    root.active = false;
    for (Object* child : root.children)
        Deactivate(*child);
}

void Scheduler::Finish(Component& component)
{
    // Set first, because Settle ignores finished components and so cannot re-enable this one
    // during its own goodbye. It also absorbs a component collected twice, once by itself and once
    // through its object.
    if (std::exchange(component.state.finished, true))
        return;
    SetRunning(component, false);
    if (component.state.woken)
        Guarded([&] { component.OnDestroyed(); }, component.state.owner);
    component.StopAllRoutines();
}

void Scheduler::DestroyDoomed()
{
    // All goodbyes are said before anything is freed, and a goodbye may doom or add more.
    std::vector<Component*> leaving;
    // Repeats until a round finds no unfinished component, which catches whatever the last
    // goodbyes doomed or added.
    do {
        leaving.clear();
        for (Component* component : doomedComponents) {
            if (!component->state.finished)
                leaving.push_back(component);
        }
        for (Object* object : doomedObjects) {
            Deactivate(*object);
            Collect(*object, leaving);
        }
        for (Component* component : leaving)
            Finish(*component);
    } while (!leaving.empty());

    // Components go before objects, since deleting an object takes its components along and this
    // loop uses each entry without a null test.
    for (Component* component : std::exchange(doomedComponents, {})) {
        ComponentRegistry::Remove(*component);
        std::erase_if(component->Owner().components, [&](const auto& owned) { return owned.get() == component; });
    }
    // One whose ancestor went before it is already null.
    for (Object* object : std::exchange(doomedObjects, {})) {
        if (object) {
            object->Unlink();
            delete object;
        }
    }
}

void Scheduler::DestroyScene()
{
    // Dooming only queues, so `roots` does not change during this walk.
    for (Object* root : roots) {
        if (!root->persistent)
            Doom(*root);
    }
    DestroyDoomed();
}

void Scheduler::DestroyEverything()
{
    DestroyScene();
    // Goodbyes may create new objects, hence the loop. Templates are doomed only in a round that
    // starts with no roots left.
    while (!roots.empty() || !templates.empty()) {
        for (Object* root : roots.empty() ? templates : roots)
            Doom(*root);
        DestroyDoomed();
    }
}
