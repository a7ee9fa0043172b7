#pragma once

#include <map>
#include <string>
#include <variant>

using PreferenceValues = std::map<std::string, std::variant<int, double, std::string>, std::less<>>;

/// Where the preferences live between runs.
class PreferenceStorage {
public:
    virtual ~PreferenceStorage() = default;

    virtual PreferenceValues Load() = 0;
    /// Replaces everything stored. It may return before that is done.
    virtual void Store(PreferenceValues values) = 0;
    /// Returns when the last Store has been tried.
    virtual void Wait() {}
};

class MemoryPreferenceStorage final : public PreferenceStorage {
public:
    PreferenceValues stored;

    PreferenceValues Load() override { return stored; }
    void Store(PreferenceValues values) override { stored = std::move(values); }
};
