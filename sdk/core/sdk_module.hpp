#pragma once

#include <string>

class IEventAggregator;

/// Base of the modules that talk on the bus. Their log lines carry the name of the most derived class.
class SdkModule {
public:
    explicit SdkModule(IEventAggregator& bus) : eventAggregator(bus) {}
    virtual ~SdkModule() = default;

protected:
    void LogMessage(std::string message) const;
    void LogError(std::string message) const;

    IEventAggregator& eventAggregator;
};

/// A flag as the SDK's log lines spell it.
constexpr const char* BoolWord(bool value)
{
    return value ? "True" : "False";
}

/// Callers of the SDK may leave any callback empty.
template <class Callback, class... Args>
void CallIfGiven(const Callback& callback, const Args&... args)
{
    if (callback)
        callback(args...);
}
