#pragma once

#include "sdk/core/sdk_module.hpp"
#include "sdk/device/device.hpp"

struct RuntimeSettings;

/// In the editor the runtime settings answer in the device's place.
class EngineDeviceInfo final : public IDeviceInfoState {
public:
    explicit EngineDeviceInfo(RuntimeSettings* settings) : runtimeSettings(settings) {}

    bool IsMobile() const override;
    DeviceType Type() const override;

private:
    RuntimeSettings* runtimeSettings;
};

/// Records and announces the wished cursor state. It leaves the real cursor alone.
class EngineDeviceCursor final : public IDeviceCursorState, SdkModule {
public:
    using SdkModule::SdkModule;

    bool CursorVisible() const override { return cursorVisible; }
    void SetCursorVisible(bool visible) override;
    CursorLockMode CursorLock() const override { return cursorLockMode; }
    void SetCursorLock(CursorLockMode lockMode) override;

private:
    void Announce() const;

    // The engine starts with a visible, free cursor.
    bool cursorVisible = true;
    CursorLockMode cursorLockMode = CursorLockMode::None;
};

class EngineDeviceBrowser final : public IDeviceBrowser, SdkModule {
public:
    using SdkModule::SdkModule;

    void OpenURL(std::string_view targetURL) override;
};
