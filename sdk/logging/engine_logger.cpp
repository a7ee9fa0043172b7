/*
 * Turns log calls and logger events into lines of the engine's log. Both ways meet in Write, which
 * picks the form: plain when there are no editor settings, rich text when there are.
 */
#include "sdk/logging/engine_logger.hpp"

#include "sdk/settings/runtime_settings.hpp"

namespace {

// The editor's console shows rich text.
constexpr std::string_view EditorPrefix = "<color=white><b>";
constexpr std::string_view EditorPostfix = "</b></color>";

} // namespace

EngineLogger::EngineLogger(IEventAggregator& bus, RuntimeSettings* settings)
    : ScopedSubscriber(bus), runtimeSettings(settings)
{}

void EngineLogger::Message(const LogSource& source, std::string_view message)
{
    Write(Log::Level::Info, source.name, message);
}

void EngineLogger::Warning(const LogSource& source, std::string_view message)
{
    Write(Log::Level::Warning, source.name, message);
}

void EngineLogger::Error(const LogSource& source, std::string_view message)
{
    Write(Log::Level::Error, source.name, message);
}

void EngineLogger::OnEvent(const LoggerSharedEvent& event)
{
    // Whatever is neither Message nor Warning goes out as an error, EventType::Begin for example.
    switch (event.eventType) {
    case EventType::Message: return Message(event.sourceName, event.message);
    case EventType::Warning: return Warning(event.sourceName, event.message);
    default: return Error(event.sourceName, event.message);
    }
}

void EngineLogger::Write(Log::Level level, std::string_view source, std::string_view message) const
{
    const RuntimeSettings* editor = SettingsIfInEditor(runtimeSettings);
    // Without editor settings each line is written. With them, a false EditorLogger drops lines of
    // all three levels, errors included.
    if (!editor)
        Log::Write(level, fmt::format("{}: {}", source, message));
    else if (editor->EditorLogger)
        Log::Write(level, fmt::format("{}{}{}: {}", EditorPrefix, source, EditorPostfix, message));
}
