/*
 * Collects the skin stands once, in Wake, and switches them all to match the state of the
 * tutorial. While they are locked, Tick asks again each frame. The first positive answer sets
 * skinsUnlocked, which ends the polling.
 */
#include "player/skins/skin_availability_controller.hpp"

#include "engine/core/scene.hpp"
#include "player/skins/skin_stand.hpp"
#include "services/shared/egg_tutorial_progress.hpp"

void SkinAvailabilityController::CreateForScene()
{
    if (!Scene::Find<SkinAvailabilityController>(Inactive::Include) && Scene::Find<SkinStand>(Inactive::Include))
        Object::Create("[SkinAvailabilityController]").Add<SkinAvailabilityController>();
}

bool SkinAvailabilityController::IsTutorialCompleted()
{
    const IEggTutorialProgress* tutorial = IEggTutorialProgress::Current();
    return tutorial && tutorial->IsCompleted();
}

void SkinAvailabilityController::Wake()
{
    // Inactive stands are searched too, since one that is already switched off must still be there
    // to switch on later.
    const auto found = Scene::FindAll<SkinStand>(Inactive::Include);
    skinStands.assign(found.begin(), found.end());
    skinsUnlocked = IsTutorialCompleted();
    SetSkinStandsActive(skinsUnlocked);
}

void SkinAvailabilityController::Tick()
{
    if (!skinsUnlocked && IsTutorialCompleted()) {
        skinsUnlocked = true;
        SetSkinStandsActive(true);
    }
}

void SkinAvailabilityController::SetSkinStandsActive(bool active)
{
    for (const SkinStand* stand : skinStands) {
        if (stand)
            stand->Owner().SetActive(active);
    }
}
