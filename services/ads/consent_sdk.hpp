#pragma once

#include <functional>
#include <optional>
#include <string>

/// What the game needs of a consent SDK. It is called on the main thread, and may answer on any.
class IConsentSdk {
public:
    /// Receives the error's message, if there was one.
    using Completion = std::function<void(std::optional<std::string> error)>;

    virtual ~IConsentSdk() = default;

    virtual void UpdateConsentInformation(Completion updated) = 0;
    /// Answers at once when no form is required.
    virtual void LoadAndShowFormIfRequired(Completion dismissed) = 0;
    virtual void ShowPrivacyOptionsForm(Completion dismissed) = 0;
    virtual bool CanRequestAds() const = 0;
    virtual bool IsPrivacyOptionsRequired() const = 0;
};
