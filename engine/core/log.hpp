#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

/// Lines for standard error, from any thread. A run of one repeated line is folded into a count.
namespace Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);
/// Writes the count of a run of repeats that is still open.
void Flush();

/// Sends every line, unfolded, to `sink` instead of standard error; an empty function puts things back.
void Redirect(std::function<void(Level, std::string_view)> sink);

inline void Info(std::string_view line)
{
    Write(Level::Info, line);
}
inline void Warning(std::string_view line)
{
    Write(Level::Warning, line);
}
inline void Error(std::string_view line)
{
    Write(Level::Error, line);
}

template <typename First, typename... Rest>
void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
{
    Info(fmt::format(format, first, rest...));
}

template <typename First, typename... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
{
    Warning(fmt::format(format, first, rest...));
}

template <typename First, typename... Rest>
void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
{
    Error(fmt::format(format, first, rest...));
}

} // namespace Log
