#pragma once

#include <functional>
#include <map>
#include <string>

/// Which kinds of pet the player has ever owned. Each is read from the store at most once.
class PetIndexProgress {
public:
    static constexpr std::string_view KeyPrefix = "pet_index_discovered_";

    using ReadFlag = std::function<bool(const std::string& key)>;
    using WriteFlag = std::function<void(const std::string& key)>;

    /// Throws when either is empty.
    PetIndexProgress(ReadFlag read, WriteFlag write);

    bool Contains(std::string_view id) const;
    /// True when the kind is new. A blank id is never discovered.
    bool Discover(std::string_view id);

private:
    ReadFlag read;
    WriteFlag write;
    mutable std::map<std::string, bool, std::less<>> known;
};
