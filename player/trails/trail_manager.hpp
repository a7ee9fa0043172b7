#pragma once

#include "engine/core/event.hpp"
#include "engine/core/single_instance.hpp"
#include "player/trails/trail_definition.hpp"

#include <map>
#include <set>

class PlayerTrailVisuals;

/// Knows which trails the player owns and which one they wear, sells them, and saves both at once. Every query
/// answers false or 0 for null.
class TrailManager : public Component, public SingleInstance<TrailManager> {
public:
    static constexpr int ExecutionOrder = -200;

    /// In the shop's order. The definitions must outlive the manager, as assets do.
    std::vector<const TrailDefinition*> _trails;
    Ref<PlayerTrailVisuals> _playerTrailVisuals;
    bool _autoFindPlayerTrailVisuals = true;
    std::string _saveKeyPrefix = "player_trails";

    /// What is owned or worn has changed.
    Event<> StateChanged;

    /// As authored, so with any null or duplicate entries.
    const std::vector<const TrailDefinition*>& Trails() const { return _trails; }
    const TrailDefinition* EquippedTrail() const { return equippedTrail; }
    /// 1 without a trail.
    float TreadmillSpeedMultiplier() const;
    /// Its place in the catalog, counted from 1.
    int GetTrailNumber(const TrailDefinition* trail) const;

    /// Of several trails with one id, only the first is.
    bool IsRegistered(const TrailDefinition* trail) const;
    bool IsOwned(const TrailDefinition* trail) const;
    bool IsEquipped(const TrailDefinition* trail) const { return trail && trail == equippedTrail; }
    bool CanPurchase(const TrailDefinition* trail) const { return IsRegistered(trail) && !IsOwned(trail); }

    bool TryPurchaseForCash(const TrailDefinition* trail);
    /// Also puts the trail on.
    void GrantOwnership(const TrailDefinition* trail);
    /// False for a trail that is not owned.
    bool ToggleEquip(const TrailDefinition* trail);
    /// For maintenance.
    void ResetProgress();

private:
    void Wake() override;
    void Begin() override;

    void BuildIndex();
    void Load();
    const TrailDefinition* FindTrail(std::string_view id) const;
    std::string GetOwnershipSaveKey(std::string_view id) const;
    std::string EquippedSaveKey() const { return _saveKeyPrefix + ".equipped"; }
    void Equip(const TrailDefinition* trail);
    void ResolvePlayerVisuals();
    void ApplyEquippedVisual();

    std::map<std::string_view, const TrailDefinition*> trailById;
    /// Those owned from the start are not in it.
    std::set<const TrailDefinition*> boughtTrails;
    /// Always an owned trail, or null.
    const TrailDefinition* equippedTrail = nullptr;
};
