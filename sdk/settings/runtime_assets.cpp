/*
 * Reads the shared assets of the SDK and picks the platform profile for a given type.
 */
#include "sdk/settings/runtime_assets.hpp"

#include "engine/core/assets.hpp"

RuntimeAssets RuntimeAssets::Read(const Data& data)
{
    RuntimeAssets assets;
    // The order in the file matters, because the first profile doubles as the fallback.
    data.ReadInto("platformProfiles", assets.platformProfiles);
    data.ReadInto("DefaultPauseTemplate", assets.DefaultPauseTemplate);
    data.ReadInto("DefaultRewardsTemplate", assets.DefaultRewardsTemplate);
    // The asset is opened only when one is named; otherwise the member keeps its initial state.
    if (data.Has("Localization"))
        assets.Localization = Assets::Open(data.Get<std::string>("Localization")).As<decltype(Localization)>();
    data.ReadInto("ShadowStyle", assets.ShadowStyle);
    data.ReadInto("MessageStyle", assets.MessageStyle);
    data.ReadInto("GreenButtonStyle", assets.GreenButtonStyle);
    data.ReadInto("RedButtonStyle", assets.RedButtonStyle);
    data.ReadInto("YellowButtonStyle", assets.YellowButtonStyle);
    data.ReadInto("RotationLockStyle", assets.RotationLockStyle);
    data.ReadInto("HeaderStyle", assets.HeaderStyle);
    data.ReadInto("NotificationStyle", assets.NotificationStyle);
    assets.LoadingCircleTexture = Sprite(data.Get<std::string>("LoadingCircleTexture", {}));
    return assets;
}

const PlatformMapping& RuntimeAssets::GetPlatformMapping(PlatformType platformType) const
{
    // The first match wins, so a second profile of the same type is never reached.
    for (const PlatformMapping& mapping : platformProfiles) {
        if (mapping.Profile().PlatformType == platformType)
            return mapping;
    }
    // at() rather than an index, because it throws on an empty list where [0] would be undefined.
    return platformProfiles.at(0);
}
