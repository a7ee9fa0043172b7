#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

/// Nothing when the file cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

/// Writes beside the file, syncs and renames, so that a crash or a full disk leaves either the old file or the new.
std::error_code ReplaceFileAtomically(const std::filesystem::path& file, std::string_view bytes);
