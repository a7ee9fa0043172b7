/*
 * Switches the player's skin by number. TryFindSkin picks the entry, ApplyVisual activates its
 * visual and deactivates the others, and the number is then remembered. Wake restores the saved
 * choice through TryWear, which writes nothing, while EquipSkin goes the same way and saves
 * afterwards. A number that is not found leaves both the visuals and the save as they were.
 */
#include "player/skins/player_skin_controller.hpp"

#include "engine/core/log.hpp"
#include "sdk/tovask_sdk.hpp"
#include "services/shared/saved.hpp"

void PlayerSkinController::Wake()
{
    if (ClaimInstance(Duplicate::Disable))
        TryWear(Saved::Int(_equippedSkinSaveKey, NoSkin));
    else
        Log::Error("[PlayerSkinController] В сцене найден второй компонент скинов игрока.");
}

bool PlayerSkinController::EquipSkin(int skinNumber)
{
    if (!TryWear(skinNumber)) {
        Log::Warning("[PlayerSkinController] Скин с номером {} не найден.", skinNumber);
        return false;
    }
    TovaskSDK::Prefs().SetInt(_equippedSkinSaveKey, skinNumber, true);
    TovaskSDK::Prefs().Save();
    return true;
}

bool PlayerSkinController::TryWear(int skinNumber)
{
    const Object* visual = TryFindSkin(skinNumber);
    if (!visual)
        return false;
    ApplyVisual(visual);
    equippedSkinNumber = skinNumber;
    return true;
}

Object* PlayerSkinController::TryFindSkin(int skinNumber) const
{
    const auto found = std::ranges::find_if(
        _skins, [skinNumber](const SkinVisual& skin) { return skin._skinNumber == skinNumber && skin._visual; });
    // The test against NoSkin keeps an entry numbered -1 from being worn.
    return skinNumber != NoSkin && found != _skins.end() ? found->_visual.Get() : nullptr;
}

void PlayerSkinController::ApplyVisual(const Object* selected)
{
    for (const SkinVisual& skin : _skins) {
        if (Object* visual = skin._visual)
            visual->SetActive(visual == selected);
    }
}
