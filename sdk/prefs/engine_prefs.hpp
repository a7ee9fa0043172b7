/*
 * Keeps one container per name and forwards the store's own reads, writes and deletions to the
 * default one. Other containers are reached through the index operator and have to be saved
 * through their own reference.
 */
#pragma once

#include "sdk/prefs/engine_prefs_container.hpp"

/// The save store on the engine's preferences.
class EnginePrefs final : public IPrefs {
public:
    // This is also the name of the engine preference, so changing it would leave existing saves
    // unread.
    static constexpr std::string_view defaultContainerKey = "json-data";

    IPrefsContainer& operator[](std::string_view containerKey) override;

    bool GetBool(std::string_view key, bool defaultValue) override { return Default().GetBool(key, defaultValue); }
    bool SetBool(std::string_view key, bool writeValue, bool important) override
    {
        return Default().SetBool(key, writeValue, important);
    }
    int GetInt(std::string_view key, int defaultValue) override { return Default().GetInt(key, defaultValue); }
    bool SetInt(std::string_view key, int writeValue, bool important) override
    {
        return Default().SetInt(key, writeValue, important);
    }
    float GetFloat(std::string_view key, float defaultValue) override { return Default().GetFloat(key, defaultValue); }
    bool SetFloat(std::string_view key, float writeValue, bool important) override
    {
        return Default().SetFloat(key, writeValue, important);
    }
    std::string GetString(std::string_view key, std::string_view defaultValue) override
    {
        return Default().GetString(key, defaultValue);
    }
    bool SetString(std::string_view key, std::string_view writeValue, bool important) override
    {
        return Default().SetString(key, writeValue, important);
    }
    void Save() override { Default().Save(); }
    bool HasKey(std::string_view key) override { return Default().HasKey(key); }
    void DeleteKey(std::string_view key) override { Default().DeleteKey(key); }
    // Clears the default container only; the others keep their entries.
    void DeleteAll() override { Default().DeleteAll(); }

private:
    IPrefsContainer& Default() { return (*this)[defaultContainerKey]; }

    // Containers are handed out by reference. The map is node-based, so adding another one does
    // not move those already given out.
    PrefsMap<EnginePrefsContainer> containers;
};
