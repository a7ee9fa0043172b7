/*
 * Shows income pop-ups from a set that is filled ahead of time and reused. Waking, or a change of
 * template afterwards, fills the set with inactive copies. Showing one checks the player's
 * distance, takes the next copy in turn and plays it, and the copy is switched off through Release
 * when it ends.
 */
#include "heist/pets/pet_income_popup_pool.hpp"

#include "engine/core/instantiate.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "heist/pets/pet_income_popup.hpp"
#include "services/shared/player_lookup.hpp"

namespace {

constexpr float LeastEffectDistance = 0.1f;

} // namespace

PetIncomePopupPool& PetIncomePopupPool::EnsureInstance(PetIncomePopup* popup, float effectDistance)
{
    const auto configure = [&](PetIncomePopupPool& pool) { pool.Configure(popup, effectDistance); };
    PetIncomePopupPool* existing = Instance() ? Instance() : Scene::Find<PetIncomePopupPool>(Inactive::Include);
    if (!existing)
        return Object::Create("PetIncomePopupPool").Add<PetIncomePopupPool>(configure);
    configure(*existing);
    return *existing;
}

bool PetIncomePopupPool::IsInDisplayRange(Vec3 worldPosition)
{
    return Instance() && Instance()->IsPlayerInRange(worldPosition);
}

void PetIncomePopupPool::Release(PetIncomePopup& popup)
{
    // This also stops a pop-up that is still playing, as its OnDisabled kills the sequence.
    popup.Owner().SetActive(false);
}

void PetIncomePopupPool::Configure(PetIncomePopup* popup, float effectDistance)
{
    maxEffectDistance = std::max(LeastEffectDistance, effectDistance);
    if (!popup || popup == popupTemplate)
        return;
    popupTemplate = popup;
    // Until this pool has claimed its place, the template is only noted; Wake fills the set from
    // it.
    if (Instance() != this)
        return;
    // The list is emptied before the old pop-ups are destroyed, so Prewarm counts from zero and
    // makes a full new set.
    for (const PetIncomePopup* old : std::exchange(popups, {})) {
        if (old)
            old->Owner().Destroy();
    }
    nextPopupIndex = 0;
    Prewarm();
}

bool PetIncomePopupPool::IsPlayerInRange(Vec3 worldPosition) const
{
    playerTransform = PlayerLookup::Find(playerTransform);
    // The minimum is applied again because the field is public and can be set without Configure.
    const float range = std::max(LeastEffectDistance, maxEffectDistance);
    // Comparing squares avoids a root: a range of 15 accepts up to 225.
    return playerTransform && SquaredLength(playerTransform->Position() - worldPosition) <= range * range;
}

void PetIncomePopupPool::Show(Vec3 worldPosition, double incomePerSecond)
{
    // Range is tested first, so a call from too far away uses up no turn.
    if (PetIncomePopup* popup = IsPlayerInRange(worldPosition) ? TakeNext() : nullptr)
        popup->Play(worldPosition, incomePerSecond, Release);
}

void PetIncomePopupPool::Wake()
{
    if (!ClaimInstance())
        return;
    Owner().MakePersistent();
    if (!popupTemplate)
        popupTemplate = FindTemplate<PetIncomePopup>(PetIncomePopup::TemplateName);
    if (!poolRoot)
        poolRoot = Owner().CreateChild("Popups");
    // Needs the template and the root settled above.
    Prewarm();
}

void PetIncomePopupPool::Prewarm()
{
    if (!popupTemplate) {
        Log::Error("[PetIncomePopupPool] The pop-up template is not assigned");
        return;
    }
    // At least one is made, even if the size is zero or negative. Pop-ups that exist already count
    // toward the total.
    while (PoolSize() < std::max(1, poolSize)) {
        PetIncomePopup& popup = Instantiate(*popupTemplate, poolRoot);
        popups.emplace_back(popup);
        popup.Owner().SetName(fmt::format("PetIncomePopup_{}", PoolSize()));
        Release(popup);
    }
}

PetIncomePopup* PetIncomePopupPool::TakeNext()
{
    if (popups.empty())
        return nullptr;
    // With all of them busy the search comes full circle, to the one whose turn it is.
    for (std::size_t tried = 0; tried < popups.size(); ++tried) {
        if (const PetIncomePopup* popup = popups[nextPopupIndex]; popup && !popup->IsPlaying())
            break;
        nextPopupIndex = (nextPopupIndex + 1) % popups.size();
    }
    // Returns the current one and moves the turn past it. With three pop-ups, the turn at 1 and
    // only 2 idle, it gives 2 and leaves the turn at 0.
    return popups[std::exchange(nextPopupIndex, (nextPopupIndex + 1) % popups.size())];
}
