/*
 * Answers device questions from the engine, turns cursor requests into bus events and opens links.
 * The cursor setters store the value before they publish, so a handler that reads the state back
 * finds the new one.
 */
#include "sdk/device/engine_device.hpp"

#include "engine/platform/device.hpp"
#include "sdk/events/event_aggregator.hpp"
#include "sdk/events/master_events.hpp"
#include "sdk/settings/runtime_settings.hpp"

#include <fmt/core.h>

bool EngineDeviceInfo::IsMobile() const
{
    const RuntimeSettings* editor = SettingsIfInEditor(runtimeSettings);
    return editor ? editor->EditorDeviceIsMobile : Device::IsMobile();
}

DeviceType EngineDeviceInfo::Type() const
{
    if (const RuntimeSettings* editor = SettingsIfInEditor(runtimeSettings))
        return editor->EditorDeviceType;

    const DeviceFacts& facts = Device::Facts();
    if (facts.platform == "Android")
        return DeviceType::Mobile_Android;
    // A model such as "iPad13,4" gives Mobile_IPad. Every other iOS model counts as an iPhone.
    if (facts.platform == "iOS")
        return facts.model.find("iPad") != std::string::npos ? DeviceType::Mobile_IPad : DeviceType::Mobile_IPhone;
    if (facts.platform == "Mac OS X")
        return DeviceType::Computer_Mac;
    if (facts.platform == "Windows")
        return DeviceType::Computer_Windows;
    if (facts.platform == "Linux")
        return DeviceType::Computer_Linux;
    // The names above are compared exactly, so any other spelling ends here.
    return DeviceType::Unknown;
}

void EngineDeviceCursor::SetCursorVisible(bool visible)
{
    cursorVisible = visible;
    Announce();
}

void EngineDeviceCursor::SetCursorLock(CursorLockMode lockMode)
{
    cursorLockMode = lockMode;
    Announce();
}

void EngineDeviceCursor::Announce() const
{
    // Sends both values whichever one was set, and does so even if nothing changed.
    eventAggregator.Publish(CursorMasterEvent{cursorVisible, cursorLockMode});
}

void EngineDeviceBrowser::OpenURL(std::string_view targetURL)
{
    LogMessage(fmt::format("Open URL {}.", targetURL));
    Device::OpenUrl(targetURL);
}
