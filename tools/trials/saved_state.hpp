#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The game's progress as a prefs.json holds it: the members of the save store's main container, with their texts
/// decoded where they can be.
struct SavedState {
    nlohmann::ordered_json members = nlohmann::ordered_json::object();

    /// A prefs.json with the running game's progress as it stands.
    static std::string FileTextInMemory();
    /// Nothing when the text is not a save that the store wrote.
    static std::optional<SavedState> Parse(std::string_view fileText);

    /// What no frame of a sound game leaves behind: a pet in two places or in none, a slot that holds a pet that
    /// does not exist, cash that is negative or not a number.
    std::vector<std::string> Contradictions() const;
    std::vector<std::string> Keys() const;
    /// The member's JSON, or "nothing".
    std::string ValueText(const std::string& key) const;
    /// The members that differ from those of another state, or that either lacks, in order.
    std::vector<std::string> KeysDifferingFrom(const SavedState& other) const;
};

/// JSON text in which bytes that are not UTF-8 stand replaced.
std::string Dump(const nlohmann::ordered_json& value);
std::string Dump(const nlohmann::json& value);

/// Of the bytes of a file, to tell many versions of it apart.
std::uint64_t Fingerprint(std::string_view bytes);
