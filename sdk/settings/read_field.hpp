#pragma once

#include "engine/core/data.hpp"
#include "sdk/core/enum_names.hpp"

#include <type_traits>

/// Data::ReadInto for the SDK's settings, where enumerations are written by value name.
template <typename T>
void ReadField(const Data& data, std::string_view key, T& field)
{
    if constexpr (!std::is_enum_v<T>)
        data.ReadInto(key, field);
    else if (data.Has(key))
        field = data[key].AsEnum<T>(EnumNames<T>);
}
