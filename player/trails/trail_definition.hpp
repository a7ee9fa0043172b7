#pragma once

#include "engine/core/color.hpp"
#include "engine/ui/sprite.hpp"

#include <string>

/// One kind of trail: an effect that streams behind a character and multiplies what treadmills give.
struct TrailDefinition {
    /// The asset's name, which stands in for a blank id.
    std::string name;
    std::string _id;
    std::string _nameRu;
    std::string _nameEn;
    std::string _rarityRu;
    std::string _rarityEn;
    float _treadmillSpeedMultiplier = 2;
    double _cashPrice = 0;
    bool _ownedFromStart = false;
    Sprite _icon;
    /// The tints of its row in the shop.
    Color _backgroundColor;
    Color _gradientColor;
    /// Which effect of a character's PlayerTrailVisuals it shows; -1 for none.
    int _visualIndex = -1;

    static TrailDefinition Read(const Data& data);

    /// What saves and analytics know it by.
    std::string_view Id() const;
    float TreadmillSpeedMultiplier() const { return std::max(_treadmillSpeedMultiplier, 1.0f); }
    double CashPrice() const { return std::max(_cashPrice, 0.0); }
    bool OwnedFromStart() const { return _ownedFromStart; }
    const Sprite& Icon() const { return _icon; }
    Color BackgroundColor() const { return _backgroundColor; }
    Color GradientColor() const { return _gradientColor; }
    int VisualIndex() const { return _visualIndex; }

    std::string GetLocalizedName() const;
    std::string GetLocalizedRarity() const;
    const std::string& GetLocalizedName(bool isRussian) const { return isRussian ? _nameRu : _nameEn; }
    const std::string& GetLocalizedRarity(bool isRussian) const { return isRussian ? _rarityRu : _rarityEn; }
};
