#pragma once

// Apart from prefs.hpp so that only the callers of these two pay for compiling the JSON library.

#include "sdk/prefs/prefs.hpp"
#include "sdk/prefs/serialization_tools.hpp"

template <class T>
T IPrefsContainer::GetObject(std::string_view key, T defaultValue)
{
    if (!HasKey(key))
        return defaultValue;
    return SerializationTools::DecodeJSON<T>(GetString(key, {}));
}

template <class T>
bool IPrefsContainer::SetObject(std::string_view key, const T& writeValue, bool important)
{
    return SetString(key, SerializationTools::EncodeJSON(writeValue), important);
}
