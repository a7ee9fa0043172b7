/*
 * The folder lives exactly as long as the object that made it.
 */
#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

/// A new empty folder, removed with all in it when this goes.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::string pattern = std::filesystem::temp_directory_path() / "mubble-heist-XXXXXX";
        // Replaces the six X's in the string itself, so the path can be taken only afterwards. If
        // it fails, the destructor does not run.
        if (!mkdtemp(pattern.data()))
            throw std::system_error(errno, std::generic_category(), pattern);
        path = pattern;
    }

    ~TemporaryFolder()
    {
        // Takes up errors that would otherwise be thrown out of a destructor and end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    // A copy would remove the same folder a second time, while the other still used it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};
