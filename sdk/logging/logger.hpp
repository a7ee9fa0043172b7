/*
 * Takes log lines at three levels; since LogSource converts implicitly, a caller may pass a name
 * or *this.
 */
#pragma once

#include "sdk/logging/log_source.hpp"

#include <string_view>

class ILogger {
public:
    virtual ~ILogger() = default;

    virtual void Message(const LogSource& source, std::string_view message) = 0;
    virtual void Warning(const LogSource& source, std::string_view message) = 0;
    virtual void Error(const LogSource& source, std::string_view message) = 0;
};
