/*
 * Joins three separately built device parts into one IDevice by forwarding each call unchanged to
 * the part concerned. It stores no answers, so a change made directly on a part shows through the
 * facade at once.
 */
#pragma once

#include "sdk/device/device.hpp"

class DeviceFacade final : public IDevice {
public:
    DeviceFacade(IDeviceInfoState& info, IDeviceCursorState& cursor, IDeviceBrowser& browser)
        : deviceInfoState(info), deviceCursorState(cursor), deviceBrowser(browser)
    {}

    bool IsMobile() const override { return deviceInfoState.IsMobile(); }
    DeviceType Type() const override { return deviceInfoState.Type(); }
    bool CursorVisible() const override { return deviceCursorState.CursorVisible(); }
    void SetCursorVisible(bool visible) override { deviceCursorState.SetCursorVisible(visible); }
    CursorLockMode CursorLock() const override { return deviceCursorState.CursorLock(); }
    void SetCursorLock(CursorLockMode lockMode) override { deviceCursorState.SetCursorLock(lockMode); }
    void OpenURL(std::string_view targetURL) override { deviceBrowser.OpenURL(targetURL); }

private:
    // The parts are not owned and must outlive the facade.
    IDeviceInfoState& deviceInfoState;
    IDeviceCursorState& deviceCursorState;
    IDeviceBrowser& deviceBrowser;
};
