#pragma once

#include <string>
#include <string_view>

/// Typed values by case-sensitive key, held in memory and written to the device as a whole.
///
/// A get answers the default for an absent key and throws a std::exception when the stored value does not convert.
/// A set writes the container, and returns true, when it is `important` and changed the value; any other change waits
/// in memory for the next write.
class IPrefsContainer {
public:
    virtual ~IPrefsContainer() = default;

    virtual bool GetBool(std::string_view key, bool defaultValue) = 0;
    virtual bool SetBool(std::string_view key, bool writeValue, bool important) = 0;
    virtual int GetInt(std::string_view key, int defaultValue) = 0;
    virtual bool SetInt(std::string_view key, int writeValue, bool important) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) = 0;
    /// A value within 1e-6 of the stored one counts as unchanged.
    virtual bool SetFloat(std::string_view key, float writeValue, bool important) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) = 0;
    /// An empty text is stored, but logs an error.
    virtual bool SetString(std::string_view key, std::string_view writeValue, bool important) = 0;

    /// Any value with a JSON form. Include "sdk/prefs/prefs_objects.hpp" to call these two.
    template <class T>
    T GetObject(std::string_view key, T defaultValue);
    template <class T>
    bool SetObject(std::string_view key, const T& writeValue, bool important);

    /// Writes the container, changed or not.
    virtual void Save() = 0;
    virtual bool HasKey(std::string_view key) = 0;
    /// Deletions reach the device with the next write.
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
};

/// The save store. Its own container operations act on the default container, which holds all of the game's progress.
class IPrefs : public IPrefsContainer {
public:
    /// The container of that name, read from the device the first time it is asked for.
    virtual IPrefsContainer& operator[](std::string_view containerKey) = 0;
};
