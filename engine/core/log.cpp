/*
 * Writes labelled lines to standard error, or to a sink, under one mutex. Write compares each line
 * with the last one printed and only counts a repeat. The count comes out when a different line
 * arrives or Flush is called.
 */
#include "engine/core/log.hpp"

#include <cstdio>
#include <mutex>

namespace {

struct Output {
    std::mutex mutex;
    std::function<void(Log::Level, std::string_view)> sink;
    std::string lastLine;
    int repeats = 0;

    // The caller must hold the mutex. Three equal lines show as one line and "repeated 2 more
    // times".
    void CloseRun()
    {
        if (repeats > 0)
            std::fprintf(stderr, "        (repeated %d more time%s)\n", repeats, repeats == 1 ? "" : "s");
        repeats = 0;
    }
};

Output& TheOutput()
{
    static Output output;
    return output;
}

} // namespace

void Log::Write(Level level, std::string_view line)
{
    Output& output = TheOutput();
    const std::scoped_lock lock(output.mutex);
    if (output.sink) {
        // The sink runs with the mutex held, so it must not call back into the log.
        output.sink(level, line);
        return;
    }
    constexpr const char* Labels[] = {"info", "warning", "error"};
    std::string labelled = fmt::format("{:<7} {}\n", Labels[static_cast<int>(level)], line);
    // The label is part of the comparison, so the same text at another level starts a new run.
    if (labelled == output.lastLine) {
        ++output.repeats;
        return;
    }
    output.CloseRun();
    std::fwrite(labelled.data(), 1, labelled.size(), stderr);
    output.lastLine = std::move(labelled);
}

void Log::Flush()
{
    Output& output = TheOutput();
    const std::scoped_lock lock(output.mutex);
    output.CloseRun();
    output.lastLine.clear();
}

void Log::Redirect(std::function<void(Level, std::string_view)> sink)
{
    Output& output = TheOutput();
    const std::scoped_lock lock(output.mutex);
    output.sink = std::move(sink);
}
