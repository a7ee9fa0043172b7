#pragma once

#include "sdk/core/type_names.hpp"

#include <string>
#include <string_view>
#include <type_traits>

/// Who wrote a log line. Converts from a name, or from an object, which stands for the name of its class.
struct LogSource {
    template <class T>
    LogSource(const T& source)
    {
        if constexpr (std::is_convertible_v<T, std::string_view>)
            name = source;
        else
            name = ClassName(typeid(source));
    }

    std::string name;
};
