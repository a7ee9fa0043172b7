#pragma once

#include "engine/core/event.hpp"
#include "engine/core/object.hpp"

class BaseSlot;
class Button;
class PlayerBase;
class Text;

/// One step of the base's expansion, and what it opens. Either may be left out.
struct BaseUpgradeLevel {
    double price = 0;
    Ref<BaseSlot> slot{};
    Ref<Object> floor{};
};

/// Sells the expansion of the base, level by level.
class BaseUpgradeSystem : public Component {
public:
    /// The slots that were bought must be registered before the base loads.
    static constexpr int ExecutionOrder = -100;
    static constexpr std::string_view SaveKeyLevel = "base_upgrade_level";

    Ref<PlayerBase> playerBase;
    std::vector<BaseUpgradeLevel> upgradeLevels;
    /// These three are optional.
    Ref<Text> levelText;
    Ref<Text> priceText;
    Ref<Button> purchaseButton;

    /// The number of levels now bought.
    Event<int> OnLevelPurchased;

    int CurrentLevel() const { return currentLevel; }
    int MaxLevel() const { return static_cast<int>(upgradeLevels.size()); }
    bool IsMaxLevel() const { return currentLevel >= MaxLevel(); }
    double NextLevelPrice() const { return IsMaxLevel() ? 0 : upgradeLevels[currentLevel].price; }

    bool TryPurchaseNextLevel();
    /// For maintenance. The slots that close keep their creatures and their saved keys.
    void ResetProgress();

private:
    void Wake() override;
    void Begin() override;

    void HideAllLevels();
    void ApplyLevel(const BaseUpgradeLevel& level);
    void Save() const;
    void UpdateUI();

    int currentLevel = 0;
};
