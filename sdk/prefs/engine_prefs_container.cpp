/*
 * Holds a container's values in a dictionary for reading and, alongside it, a stored form for
 * writing. The constructor loads the preference into both, and from then on each change goes to
 * the dictionary and is staged in the stored form. A write commits the staged changes and gives
 * the engine a callback that builds the text. The two must change together, or the device would
 * receive something other than what the getters answer.
 */
#include "sdk/prefs/engine_prefs_container.hpp"

#include "engine/platform/preferences.hpp"
#include "sdk/prefs/serialization_tools.hpp"
#include "sdk/prefs/stored_form.hpp"

#include <fmt/core.h>

#include <utility>

namespace {

using Json = nlohmann::ordered_json;

/// The members of a JSON object, in their stored order.
struct StoredMembers {
    std::vector<std::pair<std::string, PrefsValue>> entries;
};

/// Nothing for the kinds that the store never writes: such a member is lost, and the others are kept.
std::optional<PrefsValue> ToValue(const Json& value)
{
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_string())
        return value.get<std::string>();
    if (!value.is_number())
        return std::nullopt;
    // An unsigned number above the signed 64-bit maximum, such as 9223372036854775808, would wrap
    // to a negative one, so it is kept as a double.
    if (value.is_number_float() ||
        (value.is_number_unsigned() && !std::in_range<std::int64_t>(value.get<std::uint64_t>())))
        return value.get<double>();
    return value.get<std::int64_t>();
}

void from_json(const Json& document, StoredMembers& members)
{
    // get_ref throws when the root is not an object. TryDecodeJSON catches that, so a text such as
    // [] counts as unreadable, while {} is a valid empty store.
    for (const auto& [key, member] : document.get_ref<const Json::object_t&>()) {
        if (std::optional<PrefsValue> value = ToValue(member))
            members.entries.emplace_back(key, std::move(*value));
    }
}

/// Never replaces an earlier copy, and makes no second copy of the same text.
void KeepUnreadableText(std::string_view containerName, const std::string& text)
{
    // If copy 1 holds another text, number 2 is tried. A free key is filled and then passes the
    // comparison below, as does a key that held this text already.
    for (int number = 1;; ++number) {
        const std::string key = fmt::format("{}-unreadable-{}", containerName, number);
        if (!Preferences::Has(key))
            Preferences::SetString(key, text);
        if (Preferences::GetString(key) == text)
            return;
    }
}

} // namespace

EnginePrefsContainer::EnginePrefsContainer(std::string_view name)
    : containerName(name), storedForm(std::make_shared<StoredForm>())
{
    // Loading goes through Set, which stages into the stored form, so that form must exist by now.
    ReadDictionary();
}

bool EnginePrefsContainer::GetBool(std::string_view key, bool defaultValue)
{
    return DictionaryExtensions::GetBool(dictionary, key, defaultValue);
}

bool EnginePrefsContainer::SetBool(std::string_view key, bool writeValue, bool important)
{
    return Set(key, writeValue, important);
}

int EnginePrefsContainer::GetInt(std::string_view key, int defaultValue)
{
    return DictionaryExtensions::GetInt(dictionary, key, defaultValue);
}

bool EnginePrefsContainer::SetInt(std::string_view key, int writeValue, bool important)
{
    return Set(key, writeValue, important);
}

float EnginePrefsContainer::GetFloat(std::string_view key, float defaultValue)
{
    return DictionaryExtensions::GetFloat(dictionary, key, defaultValue);
}

bool EnginePrefsContainer::SetFloat(std::string_view key, float writeValue, bool important)
{
    return Set(key, writeValue, important);
}

std::string EnginePrefsContainer::GetString(std::string_view key, std::string_view defaultValue)
{
    // The default is plain text and must not pass through the Base64 decoder, so an absent key is
    // answered first.
    if (!HasKey(key))
        return std::string(defaultValue);
    return SerializationTools::DecodeBase64(DictionaryExtensions::GetString(dictionary, key, {}));
}

bool EnginePrefsContainer::SetString(std::string_view key, std::string_view writeValue, bool important)
{
    // Equal texts encode equally, so Set can compare the encoded forms to detect a change.
    return Set(key, SerializationTools::EncodeBase64(writeValue), important);
}

void EnginePrefsContainer::Save()
{
    WriteDictionary();
}

bool EnginePrefsContainer::HasKey(std::string_view key)
{
    return dictionary.contains(key);
}

void EnginePrefsContainer::DeleteKey(std::string_view key)
{
    const auto entry = dictionary.find(key);
    if (entry == dictionary.end())
        return;
    // Staged before the erase, so that a key viewing the entry's own string is still valid here.
    storedForm->StageRemoval(key);
    dictionary.erase(entry);
}

void EnginePrefsContainer::DeleteAll()
{
    for (const auto& entry : dictionary)
        storedForm->StageRemoval(entry.first);
    dictionary.clear();
}

// False can also mean that a change was made but not written. Setting 5 as unimportant and then 5
// as important writes nothing the second time, because the value is already held; Save writes it.
bool EnginePrefsContainer::Set(std::string_view key, const PrefsValue& value, bool important)
{
    if (!DictionaryExtensions::Set(dictionary, key, value))
        return false;
    storedForm->Stage(key, value);
    if (important)
        WriteDictionary();
    return important;
}

void EnginePrefsContainer::ReadDictionary()
{
    const std::string text = Preferences::GetString(containerName);
    const std::optional<StoredMembers> members = SerializationTools::TryDecodeJSON<StoredMembers>(text);
    if (members) {
        for (const auto& [key, value] : members->entries)
            Set(key, value, false);
    } else if (!text.empty() && text != "null") {
        KeepUnreadableText(containerName, text);
    }
    // What was just loaded is already on the device, so it becomes the committed state without a
    // write being requested.
    storedForm->Commit();
}

void EnginePrefsContainer::WriteDictionary()
{
    storedForm->Commit();
    // The callback shares ownership of the form, so it stays usable after the container is gone.
    // Changes staged after this call stay out of its text until the next commit: with 1 written
    // and 2 then set as unimportant, it still gives 1.
    Preferences::SetStringLazily(containerName, [form = storedForm] { return form->Text(); });
}
