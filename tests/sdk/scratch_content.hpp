/*
 * Creates a unique folder on construction, points the application's assets at it from a
 * registration hook, and deletes it on destruction. Tests then replace single content files
 * without touching the shipped ones.
 */
#pragma once

#include "engine/core/assets.hpp"
#include "engine/engine.hpp"

#include <cstdlib>
#include <fstream>

/// Gives an application a temporary content folder, which starts with the SDK's settings.
class ScratchContent {
public:
    // The hook keeps a pointer to this object, which must therefore stay in place for as long as
    // the application can start.
    explicit ScratchContent(Application& application)
    {
        // mkdtemp overwrites the six X in the string itself, hence the mutable copy.
        std::string pattern = std::filesystem::temp_directory_path() / "sdk-content-XXXXXX";
        folder = mkdtemp(pattern.data());
        std::filesystem::create_directories(folder / "content/models");
        application.atRegistration.emplace_back([this] {
            // The shipped folder has to be read before the next line redirects it. An existing SDK
            // folder is not copied again, so a restart keeps the test's edits.
            shipped = Assets::ContentFolder();
            Assets::SetDataFolder(folder);
            if (!std::filesystem::exists(folder / "content/TovaskSDK"))
                CopyShipped("TovaskSDK", "TovaskSDK");
        });
    }

    ~ScratchContent() { std::filesystem::remove_all(folder); }

    // With default options, a folder is copied with its files but not its subfolders, and an
    // existing target file throws.
    void CopyShipped(const std::string& from, const std::string& to) const
    {
        std::filesystem::copy(shipped / from, folder / "content" / to);
    }

    void Write(const std::string& path, std::string_view bytes) const
    {
        const std::filesystem::path file = folder / "content" / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

    void Remove(const std::string& path) const { std::filesystem::remove(folder / "content" / path); }

private:
    std::filesystem::path shipped;
    std::filesystem::path folder;
};
