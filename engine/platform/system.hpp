#pragma once

#include "engine/platform/device.hpp"

#include <filesystem>

/// Plain questions to the operating system. The game asks its host instead, which a test can script.
namespace System {

std::filesystem::path ExecutableFolder();
/// The application's own folder for this user, created if need be; empty when there is none to be had.
std::filesystem::path PreferenceFolder(const std::string& application);
DeviceFacts DetectFacts();

UtcTime UtcNow();
std::chrono::seconds UtcOffset();

} // namespace System
