#pragma once

#include "engine/core/event.hpp"
#include "player/treadmills/treadmill_upgrade_level.hpp"

class Button;
class Text;
class TreadmillStation;

/// Sells a treadmill, and then its levels one by one. Each panel of a scene needs save keys of its own.
class TreadmillUpgradePanel : public Component {
public:
    /// So that the station has its level before its first tick.
    static constexpr int ExecutionOrder = -100;

    /// Its object is hidden until it is bought, unless that is this panel's own.
    Ref<TreadmillStation> _treadmill;
    std::vector<TreadmillUpgradeLevel> _levels;
    Ref<Text> _levelText;
    Ref<Text> _priceText;
    Ref<Button> _cashButton;
    Ref<Button> _unlockButton;
    double _unlockPrice = 100;
    Ref<Text> _unlockPriceText;
    std::vector<Ref<Object>> _lockedObjects;
    std::vector<Ref<Object>> _unlockedObjects;
    std::string _levelFormat = "Уровень {0} > Уровень {1}";
    std::string _maxLevelFormat = "Уровень {0} (MAX)";
    std::string _maxPriceText = "MAX";
    std::string _levelFormatEn = "Level {0} > Level {1}";
    std::string _maxLevelFormatEn = "Level {0} (MAX)";
    std::string _maxPriceTextEn = "MAX";
    std::string _saveKey = "treadmill_upgrade_level";
    std::string _unlockSaveKey = "treadmill_unlocked";
    float _punchScale = 0.15f;
    float _punchDuration = 0.2f;

    /// The new level's number.
    Event<int> OnLevelChanged;
    Event<> OnUnlocked;

    bool IsUnlocked() const { return isUnlocked; }
    double UnlockPrice() const { return _unlockPrice; }
    /// Level numbers start at 1.
    int CurrentLevelNumber() const { return currentLevel + 1; }
    int MaxLevelNumber() const { return static_cast<int>(_levels.size()); }
    bool IsMaxLevel() const { return CurrentLevelNumber() >= MaxLevelNumber(); }
    /// 0 at the last level.
    double NextLevelPrice() const { return IsMaxLevel() ? 0 : _levels[currentLevel + 1].price; }

    bool TryUnlock();
    bool TryPurchaseForCash();
    void UpdateUI();
    /// For maintenance.
    void ResetProgress();

private:
    void Wake() override;
    void OnEnabled() override;
    void Begin() override;
    void OnDisabled() override { whileEnabled.Clear(); }

    void Unlock();
    void Upgrade();
    void ApplyUnlockState();
    void ApplyCurrentLevel();

    int currentLevel = 0;
    bool isUnlocked = false;
    Subscriptions whileEnabled;
};
