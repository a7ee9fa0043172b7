#pragma once

#include "engine/core/math.hpp"

#include <chrono>
#include <string>
#include <string_view>

/// What stays the same for a whole run.
struct DeviceFacts {
    bool isMobile = false;
    /// The engine runs inside the authoring tool, and draws gizmos.
    bool isEditor = false;
    /// Whether a sound device may be opened at all.
    bool hasSound = false;
    /// Two-letter code of the system's language.
    std::string language = "en";
    char decimalSeparator = '.';
    /// "Linux", "Android", "Windows", "Mac OS X" or "iOS".
    std::string platform = "Linux";
    std::string model = "PC";
};

/// The machine and the application around the game, as the host tells of them.
namespace Device {

const DeviceFacts& Facts();
inline bool IsMobile()
{
    return Facts().isMobile;
}
inline bool IsEditor()
{
    return Facts().isEditor;
}
bool HasFocus();
const std::string& AppIdentifier();
void OpenUrl(std::string_view url);

} // namespace Device

/// In pixels.
namespace Screen {

int Width();
int Height();
Vec2 Size();

} // namespace Screen

using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;
using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

/// The calendar clock. It runs while the game is closed, and the user can set it either way.
namespace WallClock {

UtcTime UtcNow();
LocalTime LocalNow();
/// Local time minus UTC, as of now.
std::chrono::seconds UtcOffset();

} // namespace WallClock
