/*
 * Keeps preferences in a JSON file without making the caller wait for the disk. Store leaves the
 * newest values in `unwritten` and raises `requested`; the writer thread takes them, writes with
 * the mutex released and then raises `tried`. Wait files a request of its own and sleeps until
 * `tried` reaches it, which Load and the destructor rely on. Both sides sleep on the same
 * condition variable, hence notify_all throughout.
 */
#include "engine/platform/file_preference_storage.hpp"

#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "engine/core/math.hpp"

#include <nlohmann/json.hpp>

#include <utility>

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

constexpr std::chrono::seconds RetryInterval{2};

/// Leaves out the values of a kind that preferences cannot have.
PreferenceValues ValuesOf(const Json& object)
{
    // An integer stays an int only if ToInt gives it back unchanged; otherwise it is read as a
    // double. Booleans, nulls, arrays and nested objects are skipped, which Load notices by the
    // smaller count.
    PreferenceValues values;
    for (const auto& [key, value] : object.items()) {
        if (value.is_string())
            values[key] = value.get<std::string>();
        else if (value.is_number_integer() && ToInt(value.get<double>()) == value.get<double>())
            values[key] = value.get<int>();
        else if (value.is_number())
            values[key] = value.get<double>();
    }
    return values;
}

} // namespace

std::string PreferenceFileText(const PreferenceValues& values)
{
    Json object = Json::object();
    for (const auto& entry : values)
        std::visit([&](const auto& value) { object[entry.first] = value; }, entry.second);
    // Invalid UTF-8 is replaced instead of making dump throw on the writer thread.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

FilePreferenceStorage::FilePreferenceStorage(const fs::path& folder)
    : file(folder / "prefs.json"), writer([this] { RunWriter(); })
{}

FilePreferenceStorage::~FilePreferenceStorage()
{
    // Must come before `stopping` is set, because the writer leaves on that flag without looking
    // at `unwritten`.
    Wait();
    {
        const std::scoped_lock lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    writer.join();
}

PreferenceValues FilePreferenceStorage::Load()
{
    Wait();
    const std::scoped_lock lock(mutex);
    // Values left after Wait are those whose write failed. They are newer than the file, so they
    // win.
    if (unwritten)
        return *unwritten;
    std::error_code error;
    if (!fs::exists(file, error) && !error)
        return {};

    // With exceptions off, a parse error yields a discarded value, which fails the object check
    // just as a valid `[1]` does.
    const Json json = Json::parse(ReadWholeFile(file).value_or(""), nullptr, false);
    if (!json.is_object()) {
        Log::Warning("{} cannot be read, so the game starts fresh", file.string());
        blocked = !SetUnreadableAside();
        return {};
    }
    PreferenceValues values = ValuesOf(json);
    // Five keys of which one holds `true` give four values. The next write would lose the fifth,
    // so a copy is made first; if that fails, `blocked` makes Write move the file away before
    // replacing it.
    if (values.size() != json.size()) {
        const fs::path copy = UnusedNameForUnreadable();
        Log::Warning("Some values of {} cannot be read; it is kept as {}", file.string(), copy.filename().string());
        blocked = !fs::copy_file(file, copy, error);
    }
    return values;
}

void FilePreferenceStorage::Store(PreferenceValues values)
{
    {
        const std::scoped_lock lock(mutex);
        unwritten = std::move(values);
        ++requested;
    }
    changed.notify_all();
}

void FilePreferenceStorage::Wait()
{
    std::unique_lock lock(mutex);
    // With `requested` at 4 this waits for try 5. It returns after a failed try too, so it does
    // not promise that the values are on disk.
    const std::uint64_t request = ++requested;
    changed.notify_all();
    changed.wait(lock, [&] { return tried >= request; });
}

void FilePreferenceStorage::RunWriter()
{
    std::unique_lock lock(mutex);
    const auto hasWork = [this] { return stopping || tried < requested; };
    for (;;) {
        // Values left from a failed write need another try without a new request, hence the
        // timeout. Otherwise the thread sleeps until there is work.
        if (unwritten)
            changed.wait_for(lock, RetryInterval, hasWork);
        else
            changed.wait(lock, hasWork);
        if (stopping)
            return;

        // Read under the same lock as the values. If this is 7 and a Store arrives during the
        // write, `requested` becomes 8 while `tried` becomes 7, so the loop goes round again.
        const std::uint64_t request = requested;
        if (std::optional<PreferenceValues> values = std::exchange(unwritten, std::nullopt)) {
            lock.unlock();
            const bool written = Write(*values);
            lock.lock();
            // Failed values go back only if no newer ones have arrived meanwhile, or they would
            // overwrite them.
            if (!written && !unwritten)
                unwritten = std::move(values);
        }
        tried = request;
        changed.notify_all();
    }
}

bool FilePreferenceStorage::Write(const PreferenceValues& values)
{
    if (blocked && !SetUnreadableAside())
        return false;
    blocked = false;
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    error = ReplaceFileAtomically(file, PreferenceFileText(values));
    if (error)
        Log::Error("{} could not be written ({}); it will be tried again", file.string(), error.message());
    return !error;
}

fs::path FilePreferenceStorage::UnusedNameForUnreadable() const
{
    std::error_code error;
    for (int number = 1;; ++number) {
        fs::path name = file.parent_path() / fmt::format("prefs.unreadable-{}.json", number);
        if (!fs::exists(name, error))
            return name;
    }
}

bool FilePreferenceStorage::SetUnreadableAside()
{
    const fs::path kept = UnusedNameForUnreadable();
    std::error_code error;
    fs::rename(file, kept, error);
    if (!error)
        Log::Warning("The unreadable file is kept as {}", kept.string());
    else if (error != std::errc::no_such_file_or_directory)
        Log::Error("{} cannot be set aside ({}), so nothing is saved over it", file.string(), error.message());
    // A file that is already gone counts as set aside, since nothing is left to protect.
    return !error || error == std::errc::no_such_file_or_directory;
}
