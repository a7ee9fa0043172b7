#pragma once

#include "engine/core/data.hpp"
#include "engine/core/per_run.hpp"

#include <filesystem>
#include <map>

/// Data assets by name. The asset "Bots/BotSpawnConfig" is the file content/Bots/BotSpawnConfig.json, read once per
/// run by `static T Read(const Data&)`. Assets never change or move, so plain pointers to them are good for the run.
namespace Assets {

/// Holds content/ and fonts/. It is the executable's folder unless set for this run.
const std::filesystem::path& DataFolder();
void SetDataFolder(std::filesystem::path folder);
std::filesystem::path ContentFolder();

bool Exists(std::string_view name);
/// Parses the file anew. Throws a ContentError when it is missing or malformed.
Data Open(std::string_view name);
/// The names of all assets in and below a folder of content/, sorted.
std::vector<std::string> NamesIn(std::string_view folder);
[[noreturn]] void ThrowMissing(std::string_view name);

template <typename T>
struct Cache {
    std::map<std::string, std::unique_ptr<T>, std::less<>> byName;
};

/// Null when there is no such asset.
template <typename T>
const T* Load(std::string_view name)
{
    auto& byName = PerRun<Cache<T>>().byName;
    if (const auto known = byName.find(name); known != byName.end())
        return known->second.get();
    std::unique_ptr<T> asset(Exists(name) ? new T(T::Read(Open(name))) : nullptr);
    return byName.emplace(name, std::move(asset)).first->second.get();
}

/// For an asset that the game cannot do without.
template <typename T>
const T& Require(std::string_view name)
{
    const T* asset = Load<T>(name);
    if (!asset)
        ThrowMissing(name);
    return *asset;
}

/// Puts an asset made in code in the place of the file, before its first use.
template <typename T>
T& Provide(std::string_view name, T asset)
{
    return *(PerRun<Cache<T>>().byName[std::string(name)] = std::make_unique<T>(std::move(asset)));
}

/// Makes the asset count as missing in this run.
template <typename T>
void Withhold(std::string_view name)
{
    PerRun<Cache<T>>().byName[std::string(name)] = nullptr;
}

} // namespace Assets
