/*
 * Lets a script move the mouse, step the clock and queue events for the next Poll.
 */
#include "engine/platform/scripted_host.hpp"

void ScriptedHost::MoveMouse(Vec2 position)
{
    Send(MouseMove{position, position - mousePosition});
    mousePosition = position;
}

void ScriptedHost::AdvanceClock(double seconds)
{
    // Rounds to whole microseconds: 0.25 becomes 250000.
    now += std::chrono::microseconds(ToInt<std::int64_t>(std::round(seconds * 1e6)));
}

void ScriptedHost::Poll(HostEvents& events)
{
    events.input.insert(events.input.end(), queued.input.begin(), queued.input.end());
    events.notices.insert(events.notices.end(), queued.notices.begin(), queued.notices.end());
    // Cleared so that nothing arrives twice.
    queued.input.clear();
    queued.notices.clear();
}
