#include "sdk/overlay/overlay_screens.hpp"

#include "sdk/events/event_aggregator.hpp"
#include "sdk/events/platform_events.hpp"
#include "sdk/settings/runtime_assets.hpp"

void PopupRewarded::Localize(LanguageType language)
{
    Dress(message, "Rewarded", runtimeAssets.MessageStyle, language);
    Dress(firstButton, "Success", runtimeAssets.GreenButtonStyle, language);
    Dress(secondButton, "Cancel", runtimeAssets.RedButtonStyle, language);
}

void PopupRewarded::OnFirstButtonClick()
{
    eventAggregator.Publish(AdsPlatformEvent::rewardedSuccess);
    Close();
}

void PopupRewarded::Close()
{
    eventAggregator.Publish(AdsPlatformEvent::rewardedClose);
    Visible = false;
}

void MessageLoadingAds::Localize(LanguageType language)
{
    Dress(header, "LoadingAds", runtimeAssets.HeaderStyle, language);
}
