/*
 * Splits what the SDK asks of a device into facts, cursor and browser, so that each part can be
 * implemented on its own, and joins them in IDevice for callers that want a single object.
 */
#pragma once

#include <string_view>

enum class CursorLockMode { None, Locked, Confined };

enum class DeviceType {
    Unknown,
    Mobile_Android,
    Mobile_IPhone,
    Mobile_IPad,
    Computer_Windows,
    Computer_Linux,
    Computer_Mac,
};

class IDeviceInfoState {
public:
    virtual ~IDeviceInfoState() = default;

    /// Chooses between touch and keyboard behaviour. Cheap enough to ask every frame.
    virtual bool IsMobile() const = 0;
    virtual DeviceType Type() const = 0;
};

class IDeviceCursorState {
public:
    virtual ~IDeviceCursorState() = default;

    virtual bool CursorVisible() const = 0;
    virtual void SetCursorVisible(bool visible) = 0;
    virtual CursorLockMode CursorLock() const = 0;
    virtual void SetCursorLock(CursorLockMode lockMode) = 0;
};

class IDeviceBrowser {
public:
    virtual ~IDeviceBrowser() = default;

    virtual void OpenURL(std::string_view targetURL) = 0;
};

// The three bases have no common base of their own, so plain multiple inheritance causes no
// ambiguity.
class IDevice : public IDeviceInfoState, public IDeviceCursorState, public IDeviceBrowser {};
