/*
 * Forwards each question about the machine to the current session or its host at the moment of the
 * call and caches nothing.
 */
#include "engine/platform/device.hpp"

#include "engine/platform/session.hpp"

const DeviceFacts& Device::Facts()
{
    return Session::CurrentHost().Facts();
}

bool Device::HasFocus()
{
    return Session::Get().focused;
}

const std::string& Device::AppIdentifier()
{
    return Session::Get().identifier;
}

void Device::OpenUrl(std::string_view url)
{
    Session::CurrentHost().OpenUrl(url);
}

int Screen::Width()
{
    return Session::CurrentHost().ScreenSize().x;
}

int Screen::Height()
{
    return Session::CurrentHost().ScreenSize().y;
}

Vec2 Screen::Size()
{
    return Session::CurrentHost().ScreenSize();
}

UtcTime WallClock::UtcNow()
{
    return Session::CurrentHost().UtcNow();
}

LocalTime WallClock::LocalNow()
{
    // Both go through plain durations because UTC and local times are distinct types: 12:00 with
    // an offset of 7200 s gives 14:00.
    return LocalTime(UtcNow().time_since_epoch() + UtcOffset());
}

std::chrono::seconds WallClock::UtcOffset()
{
    return Session::CurrentHost().UtcOffset();
}
