/*
 * Declares read-only, typed lookups by key, each taking the caller's default.
 */
#pragma once

#include <string>
#include <string_view>

/// Settings that the platform can change remotely.
class IFlags {
public:
    virtual ~IFlags() = default;

    virtual bool GetBool(std::string_view key, bool defaultValue) const = 0;
    virtual int GetInt(std::string_view key, int defaultValue) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
    // Tells an absent key from one whose value happens to equal the default.
    virtual bool HasKey(std::string_view key) const = 0;
};
