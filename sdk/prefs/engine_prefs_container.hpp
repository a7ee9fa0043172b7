#pragma once

#include "sdk/prefs/prefs.hpp"
#include "sdk/prefs/prefs_dictionary.hpp"

#include <memory>

class StoredForm;

/// A container mirrored as one JSON object in the engine preference of its name. Texts are stored as Base64.
class EnginePrefsContainer final : public IPrefsContainer {
public:
    /// Reads the preference, once. An unreadable text gives an empty container, and is first copied to the preference
    /// "<name>-unreadable-<n>" so that support can still recover it.
    explicit EnginePrefsContainer(std::string_view name);

    bool GetBool(std::string_view key, bool defaultValue) override;
    bool SetBool(std::string_view key, bool writeValue, bool important) override;
    int GetInt(std::string_view key, int defaultValue) override;
    bool SetInt(std::string_view key, int writeValue, bool important) override;
    float GetFloat(std::string_view key, float defaultValue) override;
    bool SetFloat(std::string_view key, float writeValue, bool important) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) override;
    bool SetString(std::string_view key, std::string_view writeValue, bool important) override;
    void Save() override;
    bool HasKey(std::string_view key) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

private:
    bool Set(std::string_view key, const PrefsValue& value, bool important);
    void ReadDictionary();
    void WriteDictionary();

    std::string containerName;
    PrefsDictionary dictionary;
    /// Shared with the engine's preferences, which ask for the text only when they need it.
    std::shared_ptr<StoredForm> storedForm;
};
