#pragma once

#include "sdk/overlay/element_style.hpp"
#include "sdk/overlay/overlay_localization.hpp"
#include "sdk/settings/platform_mapping.hpp"
#include "sdk/settings/template_asset.hpp"

/// The platform profiles, the default templates and the overlay's texts and looks.
struct RuntimeAssets {
    std::vector<PlatformMapping> platformProfiles;
    TemplateAsset DefaultPauseTemplate;
    TemplateAsset DefaultRewardsTemplate;
    /// In the file, the name of another asset.
    vandrel::TovaskGames::CoreModules::Localization Localization;
    ElementStyle ShadowStyle;
    ElementStyle MessageStyle;
    ElementStyle GreenButtonStyle;
    ElementStyle RedButtonStyle;
    ElementStyle YellowButtonStyle;
    ElementStyle RotationLockStyle;
    ElementStyle HeaderStyle;
    ElementStyle NotificationStyle;
    Sprite LoadingCircleTexture;

    static RuntimeAssets Read(const Data& data);

    /// The first profile of that type, else the first of all. Throws std::out_of_range when there is none.
    const PlatformMapping& GetPlatformMapping(PlatformType platformType) const;
};
