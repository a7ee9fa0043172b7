/*
 * Reads a prefs.json into a flat set of members, and checks or compares such sets. The file is
 * JSON whose main container is a string that holds JSON again, and the texts inside that may be
 * Base64. Parse undoes these layers, and FileTextInMemory builds the outer layer from the running
 * game, so a loaded state can go through Parse and be compared with the file it came from.
 */
#include "tools/trials/saved_state.hpp"

#include "engine/core/number_text.hpp"
#include "engine/platform/preferences.hpp"
#include "sdk/prefs/engine_prefs.hpp"
#include "sdk/prefs/serialization_tools.hpp"

#include <fmt/core.h>

#include <cmath>
#include <map>
#include <set>

using Json = nlohmann::ordered_json;

namespace {

// A missing member and one that is not a string both read as empty, so the checks need no case of
// their own for them.
std::string Text(const Json& members, const std::string& key)
{
    const auto found = members.find(key);
    return found != members.end() && found->is_string() ? found->get<std::string>() : std::string();
}

int Whole(const Json& members, const std::string& key)
{
    const auto found = members.find(key);
    return found != members.end() && found->is_number_integer() ? found->get<int>() : 0;
}

// Works in three steps: lists the collection's pets, walks the inventory slots against that list,
// then counts the slots of each pet that is not equipped.
void CheckPets(const Json& members, std::vector<std::string>& found)
{
    std::map<std::string, bool> equippedByUid;
    for (int i = 0; i < Whole(members, "pet_collection_count"); ++i) {
        const std::string uid = Text(members, fmt::format("pet_collection_{}_uid", i));
        // emplace keeps the first entry, so for a uid that comes twice the first one's equipped
        // flag is used further down.
        if (uid.empty())
            found.push_back(fmt::format("pet {} has no uid", i));
        else if (!equippedByUid.emplace(uid, Whole(members, fmt::format("pet_collection_{}_equipped", i)) == 1).second)
            found.push_back(fmt::format("pet {} is in the collection twice", uid));
    }

    std::map<std::string, int> slotsByUid;
    for (const auto& [row, slots] : {std::pair{"quick", 6}, std::pair{"backpack", 24}}) {
        for (int i = 0; i < slots; ++i) {
            const std::string key = fmt::format("egg_inventory_{}_{}", row, i);
            const std::string uid = Text(members, key + "_pet_uid");
            // A pet uid counts only when the slot's own text is empty; a slot with text of its own
            // is passed over.
            if (!Text(members, key).empty() || uid.empty())
                continue;
            ++slotsByUid[uid];
            const auto pet = equippedByUid.find(uid);
            if (pet == equippedByUid.end())
                found.push_back(fmt::format("{} holds pet {}, which does not exist", key, uid));
            else if (pet->second)
                found.push_back(fmt::format("{} holds pet {}, which is in the pen", key, uid));
        }
    }
    for (const auto& [uid, equipped] : equippedByUid) {
        const int slots = slotsByUid[uid];
        // A pet outside the pen belongs in exactly one slot: 0 means it is lost, 2 that it is
        // doubled. Equipped pets found in a slot were reported in the loop above.
        if (!equipped && slots != 1)
            found.push_back(fmt::format("pet {} is in {} slots of the inventory and not in the pen", uid, slots));
    }
}

void CheckCash(const Json& members, std::vector<std::string>& found)
{
    const std::string text = Text(members, "cash");
    const auto cash = NumberText::ParseDouble(text);
    // Missing or empty cash passes. Text that is no number, infinity, NaN and a negative amount
    // such as "-5" are faults.
    if (!text.empty() && !(cash && std::isfinite(*cash) && *cash >= 0))
        found.push_back(fmt::format("the cash is {}", text));
}

} // namespace

std::string SavedState::FileTextInMemory()
{
    nlohmann::json file = nlohmann::json::object();
    file[std::string(EnginePrefs::defaultContainerKey)] = Preferences::GetString(EnginePrefs::defaultContainerKey);
    return Dump(file);
}

std::optional<SavedState> SavedState::Parse(std::string_view fileText)
{
    // With exceptions turned off, broken text gives a discarded value, which is not an object and
    // so ends in nullopt.
    const Json file = Json::parse(fileText, nullptr, false);
    if (!file.is_object())
        return std::nullopt;
    SavedState state;
    const auto container = file.find(EnginePrefs::defaultContainerKey);
    // A file without the container is valid and holds no progress, unlike one whose container has
    // the wrong type.
    if (container == file.end())
        return state;
    if (!container->is_string())
        return std::nullopt;
    Json members = Json::parse(container->get<std::string>(), nullptr, false);
    if (!members.is_object())
        return std::nullopt;
    for (auto& [key, value] : members.items()) {
        if (!value.is_string())
            continue;
        try {
            // `value` refers into `members`, so this replaces the text in place: "MTAw" becomes
            // "100". Decoded bytes need not be UTF-8, which is why output goes through Dump.
            value = SerializationTools::DecodeBase64(value.get<std::string>());
        } catch (const std::invalid_argument&) {
            // Left as it is stored.
        }
    }
    state.members = std::move(members);
    return state;
}

std::vector<std::string> SavedState::Contradictions() const
{
    std::vector<std::string> found;
    CheckPets(members, found);
    CheckCash(members, found);
    return found;
}

std::vector<std::string> SavedState::Keys() const
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : members.items())
        keys.push_back(key);
    return keys;
}

std::string SavedState::ValueText(const std::string& key) const
{
    const auto found = members.find(key);
    return found != members.end() ? Dump(*found) : "nothing";
}

std::vector<std::string> SavedState::KeysDifferingFrom(const SavedState& other) const
{
    // The set puts the keys in alphabetical order, whatever order the members were stored in.
    // {a:1, b:2} against {b:3, c:4} gives a, b, c.
    std::set<std::string> keys;
    for (const auto& [key, value] : members.items()) {
        // `contains` has to come first, because operator[] on a const object must not be given a
        // missing key.
        if (!other.members.contains(key) || other.members[key] != value)
            keys.insert(key);
    }
    for (const auto& [key, value] : other.members.items()) {
        if (!members.contains(key))
            keys.insert(key);
    }
    return {keys.begin(), keys.end()};
}

std::string Dump(const nlohmann::ordered_json& value)
{
    // The replace handler matters: by default dump throws on invalid UTF-8. The -1 keeps the text
    // on one line.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Dump(const nlohmann::json& value)
{
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// This is 64-bit FNV-1a: each byte is xored in, then the product wraps around modulo 2^64, so the
// order of bytes counts.
std::uint64_t Fingerprint(std::string_view bytes)
{
    std::uint64_t hash = 14695981039346656037ull;
    // Bytes are taken as unsigned, since a negative char would be sign-extended and change the
    // upper bits of the hash.
    for (const unsigned char byte : bytes)
        hash = (hash ^ byte) * 1099511628211ull;
    return hash;
}
