#pragma once

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/single_instance.hpp"

#include <vector>

class PetIncomePopup;

/// A fixed set of income pop-ups, used in turn. Its range around the player also decides which labels of pets and eggs
/// are shown.
class PetIncomePopupPool : public Component, public SingleInstance<PetIncomePopupPool> {
public:
    /// Before the pen.
    static constexpr int ExecutionOrder = -70;

    static constexpr float DefaultEffectDistance = 15;

    /// When empty, the template that is found by name.
    Ref<PetIncomePopup> popupTemplate;
    int poolSize = 20;
    /// When empty, a new child.
    Ref<Object> poolRoot;
    float maxEffectDistance = DefaultEffectDistance;

    /// The live one, else any in the scene, else a new one; configured in each case.
    static PetIncomePopupPool& EnsureInstance(PetIncomePopup* popup, float effectDistance);
    /// Whether there is a pool, and the player is within its range of the point.
    static bool IsInDisplayRange(Vec3 worldPosition);
    /// Puts a pop-up away until its next turn.
    static void Release(PetIncomePopup& popup);

    /// Null keeps the template; another one replaces all pop-ups.
    void Configure(PetIncomePopup* popup, float effectDistance);
    int PoolSize() const { return static_cast<int>(popups.size()); }
    bool IsPlayerInRange(Vec3 worldPosition) const;
    /// Nothing out of range. When all pop-ups are busy, the next in turn starts again.
    void Show(Vec3 worldPosition, double incomePerSecond);

private:
    void Wake() override;

    void Prewarm();
    PetIncomePopup* TakeNext();

    std::vector<Ref<PetIncomePopup>> popups;
    std::size_t nextPopupIndex = 0;
    mutable Ref<Object> playerTransform;
};
