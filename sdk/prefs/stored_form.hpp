#pragma once

#include "sdk/prefs/prefs_dictionary.hpp"

#include <cstddef>
#include <vector>

/// A container's JSON text, kept member by member so that a write costs what changed, not what is stored.
/// Changes are staged, and Text shows only those that were committed.
class StoredForm {
public:
    void Stage(std::string_view key, const PrefsValue& value);
    void StageRemoval(std::string_view key);
    void Commit();

    /// One JSON object without whitespace, its members in the order in which their keys were first staged.
    std::string Text() const;

private:
    /// The key's place in `members`.
    std::size_t SlotOf(std::string_view key);

    PrefsMap<std::size_t> slots;
    /// Each is `"key":value,` or empty for a removed key.
    std::vector<std::string> members;
    /// By slot.
    std::unordered_map<std::size_t, std::string> staged;
};
