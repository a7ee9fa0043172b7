/*
 * Reads whole files and replaces them by way of a draft. The draft's bytes reach the disk before
 * the rename puts it over the target, and the folder is synced last. Failures come back as an
 * empty optional or an error code, not as exceptions of their own.
 */
#include "engine/core/files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

namespace {

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

using File = std::unique_ptr<std::FILE, CloseFile>;

std::error_code WriteAndSync(const std::filesystem::path& path, std::string_view bytes)
{
    const File file(std::fopen(path.c_str(), "wb"));
    // Each step needs the one before: fflush empties the stream's buffer into the system, and
    // fsync can only sync what has arrived there.
    const bool written = file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    // errno is read here, before the stream's destructor closes it.
    return written ? std::error_code() : std::error_code(errno, std::generic_category());
}

/// Makes a rename survive a power cut. Some file systems refuse, and there is nothing to do about that.
void SyncFolder(const std::filesystem::path& folder)
{
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

} // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file)
{
    const File stream(std::fopen(file.c_str(), "rb"));
    if (!stream)
        return std::nullopt;
    std::string bytes;
    char block[16384];
    while (const std::size_t count = std::fread(block, 1, sizeof block, stream.get()))
        bytes.append(block, count);
    // A count of 0 ends the loop both at the end of the file and on an error; only ferror tells
    // them apart.
    if (std::ferror(stream.get()) != 0)
        return std::nullopt;
    return bytes;
}

std::error_code ReplaceFileAtomically(const std::filesystem::path& file, std::string_view bytes)
{
    const std::filesystem::path draft = file.string() + ".tmp";
    std::error_code error = WriteAndSync(draft, bytes);
    if (!error)
        std::filesystem::rename(draft, file, error);
    if (error)
        unlink(draft.c_str());
    else
        SyncFolder(file.parent_path());
    return error;
}
