#pragma once

#include "engine/platform/preference_storage.hpp"

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

/// What prefs.json holds for these values, byte for byte.
std::string PreferenceFileText(const PreferenceValues& values);

/// Keeps the preferences in prefs.json, one flat JSON object. A thread of its own replaces the file atomically with
/// the newest values it has been given, and tries again after a failure. A file that cannot be read is renamed, never
/// overwritten.
class FilePreferenceStorage final : public PreferenceStorage {
public:
    explicit FilePreferenceStorage(const std::filesystem::path& folder);
    /// Gives whatever is still unwritten a last try.
    ~FilePreferenceStorage() override;

    PreferenceValues Load() override;
    void Store(PreferenceValues values) override;
    void Wait() override;

private:
    void RunWriter();
    bool Write(const PreferenceValues& values);
    std::filesystem::path UnusedNameForUnreadable() const;
    bool SetUnreadableAside();

    const std::filesystem::path file;
    /// The file is unreadable and still in the way. Touched by Load only while the writer is idle.
    bool blocked = false;

    std::mutex mutex;
    std::condition_variable changed;
    std::optional<PreferenceValues> unwritten;
    /// Counts of the requests to write, and of those that have had their try.
    std::uint64_t requested = 0;
    std::uint64_t tried = 0;
    bool stopping = false;
    std::thread writer;
};
