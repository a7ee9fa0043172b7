/*
 * Maps asset names to JSON files below the data folder and parses them on request. The folder is
 * kept per run, and the caching lies in the header's templates, which call Exists and then Open.
 */
#include "engine/core/assets.hpp"

#include "engine/core/files.hpp"
#include "engine/platform/system.hpp"

#include <fmt/core.h>

namespace fs = std::filesystem;

namespace {

struct Location {
    fs::path folder = System::ExecutableFolder();
};

// Serves both as the path on disk and as the origin named in error messages.
std::string RelativeFile(std::string_view name)
{
    return fmt::format("content/{}.json", name);
}

} // namespace

const fs::path& Assets::DataFolder()
{
    return PerRun<Location>().folder;
}

void Assets::SetDataFolder(fs::path folder)
{
    // Assets already cached are not read again, so the folder must be set before the first load.
    PerRun<Location>().folder = std::move(folder);
}

fs::path Assets::ContentFolder()
{
    return DataFolder() / "content";
}

bool Assets::Exists(std::string_view name)
{
    std::error_code error;
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    return fs::exists(DataFolder() / RelativeFile(name), error);
}

Data Assets::Open(std::string_view name)
{
    const auto text = ReadWholeFile(DataFolder() / RelativeFile(name));
    if (!text)
        ThrowMissing(name);
    return Data::Parse(*text, RelativeFile(name));
}

std::vector<std::string> Assets::NamesIn(std::string_view folder)
{
    std::vector<std::string> names;
    const fs::path content = ContentFolder();
    std::error_code error;
    // A folder that cannot be opened gives an empty list, since the error code makes the iterator
    // start at its end.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(content / folder, error)) {
        if (entry.path().extension() == ".json")
            names.push_back(entry.path().lexically_relative(content).replace_extension().generic_string());
    }
    // Directory order is unspecified; sorting makes the result the same on every machine.
    std::ranges::sort(names);
    return names;
}

void Assets::ThrowMissing(std::string_view name)
{
    throw ContentError(RelativeFile(name) + ": the file is missing or cannot be read");
}
