/*
 * Ties the general modules to their text keys, one class for each screen. Separate classes are
 * needed even where only the key differs, because OverlayContainer keeps one module of each type.
 * Classes that hand their keys to the base constructor inherit Localize; the other two write their
 * own.
 */
#pragma once

// Everything that an overlay can show. The minimal overlay uses the first two.

#include "sdk/overlay/overlay_module.hpp"

class IEventAggregator;

// OverlayMinimal switches this with the pause in the editor.
class ShadowBackground final : public ShadowMessage {
public:
    explicit ShadowBackground(const RuntimeAssets& assets) : ShadowMessage(assets, "") {}
};

/// Stands in for a rewarded ad in the editor: the tester says how it ends.
class PopupRewarded final : public PopupTwoButtons {
public:
    // Keeps a reference to the bus, which must outlive the pop-up.
    PopupRewarded(const RuntimeAssets& assets, IEventAggregator& bus) : PopupTwoButtons(assets), eventAggregator(bus) {}

    void Localize(LanguageType language) override;

private:
    void OnFirstButtonClick() override;
    void OnSecondButtonClick() override { Close(); }
    // Both buttons end here, so the close is published whatever the outcome.
    void Close();

    IEventAggregator& eventAggregator;
};

class ShadowPause final : public ShadowMessage {
public:
    explicit ShadowPause(const RuntimeAssets& assets) : ShadowMessage(assets, "PauseMessage") {}
};

class ShadowPauseTapContinue final : public ShadowMessage {
public:
    explicit ShadowPauseTapContinue(const RuntimeAssets& assets) : ShadowMessage(assets, "PauseTapContinueMessage") {}
};

// Adds the one method that LoadingMessage leaves abstract.
class MessageLoadingAds final : public LoadingMessage {
public:
    using LoadingMessage::LoadingMessage;

    void Localize(LanguageType language) override;
};

// Shares the "Continue" text with PopupPauseContinue, so editing that entry changes both.
class PopupAdsNotReady final : public PopupOneButton {
public:
    explicit PopupAdsNotReady(const RuntimeAssets& assets) : PopupOneButton(assets, "AdsNotReady", "Continue") {}
};

class PopupPauseContinue final : public PopupOneButton {
public:
    explicit PopupPauseContinue(const RuntimeAssets& assets) : PopupOneButton(assets, "ReturnToGame", "Continue") {}
};

class PopupRewardedError final : public PopupOneButton {
public:
    explicit PopupRewardedError(const RuntimeAssets& assets) : PopupOneButton(assets, "RewardedError", "TakeReward") {}
};
