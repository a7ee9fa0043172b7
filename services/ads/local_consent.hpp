#pragma once

#include "services/ads/consent_sdk.hpp"

/// Stands in for a consent SDK: it asks once, in a dialog of the game's own, and remembers the answer.
class LocalConsent final : public IConsentSdk {
public:
    /// In the engine's preferences: 1 for yes, 0 for no, absent until the player has answered.
    static constexpr std::string_view AnswerKey = "ads_consent";

    void UpdateConsentInformation(Completion updated) override { updated(std::nullopt); }
    void LoadAndShowFormIfRequired(Completion dismissed) override;
    void ShowPrivacyOptionsForm(Completion dismissed) override;
    bool CanRequestAds() const override;
    bool IsPrivacyOptionsRequired() const override { return false; }
};
