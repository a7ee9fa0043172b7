#pragma once

#include <functional>
#include <string>
#include <string_view>

/// Values that outlast the run, one per key. Whatever a frame changed is written when that frame ends, whole and off
/// the main thread, without anyone asking. A value of another kind than the one asked for reads as the fallback.
namespace Preferences {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string value);
/// For a long text that may change many times in a frame: `produce` is called once, when the text is next read or
/// written out, at the latest at the end of the frame and always before the run's PerRun objects die.
void SetStringLazily(std::string_view key, std::function<std::string()> produce);
void Delete(std::string_view key);

/// Blocks until the values are on disk, so it is not for routine saves. Called inside a frame it takes effect as that
/// frame ends, because the file only ever holds the state between two frames.
void Flush();

} // namespace Preferences

/// The engine's side of the preferences. Nothing is written while a span is open, nor ever if it is not closed.
namespace PreferenceSpan {

void Open();
void Close();

} // namespace PreferenceSpan
