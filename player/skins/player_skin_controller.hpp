#pragma once

#include "engine/core/single_instance.hpp"

/// Shows the visual of the skin that the player wears, hides the others, and saves the choice.
class PlayerSkinController : public Component, public SingleInstance<PlayerSkinController> {
public:
    static constexpr int NoSkin = -1;

    struct SkinVisual {
        int _skinNumber = 0;
        Ref<Object> _visual;
    };

    /// Of several entries with one number, the first that has a visual counts.
    std::vector<SkinVisual> _skins;
    std::string _equippedSkinSaveKey = "player_skin.equipped";

    /// With NoSkin the visuals are as the scene left them.
    int EquippedSkinNumber() const { return equippedSkinNumber; }
    /// False when there is no such skin.
    bool EquipSkin(int skinNumber);
    /// The skin's visual, or null.
    Object* TryFindSkin(int skinNumber) const;
    void ApplyVisual(const Object* selected);

private:
    void Wake() override;

    bool TryWear(int skinNumber);

    int equippedSkinNumber = NoSkin;
};
