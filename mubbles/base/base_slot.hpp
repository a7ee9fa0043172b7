#pragma once

#include "services/interaction/interaction_trigger.hpp"

class Button;
class Text;
class Tween;
struct MubbleData;

/// One place in the player's base. Its creature earns into a pile, which the player takes by stepping into the collect
/// box. The prompts sell the creature or take it back, or place the one shown from the hotbar. The slot is saved under
/// its object's name, which must be unique and not a bare number. Every part of its display is optional.
class BaseSlot : public InteractionTrigger {
public:
    Ref<Object> placementPoint;
    /// The three roots are shown only while the slot is occupied.
    Ref<Object> infoRoot;
    Ref<Text> nameText;
    Ref<Text> rarityText;
    Ref<Text> incomeText;
    Ref<Text> priceText;
    Ref<Object> collectButtonRoot;
    Ref<Text> collectAmountText;
    Ref<Object> upgradeRoot;
    Ref<Text> upgradeLevelText;
    Ref<Text> upgradePriceText;
    Ref<Button> upgradeButton;
    /// Growth per level. The first upgrade costs one second of income.
    float upgradeCostMultiplier = 1.5f;
    float upgradeIncomeMultiplier = 1.25f;
    /// In the slot's own space.
    Vec3 collectZoneOffset;
    Vec3 collectZoneSize{2, 1, 2};
    float sellScaleDuration = 0.3f;
    float punchScale = 0.2f;
    float punchDuration = 0.3f;
    int punchVibrato = 5;

    /// For the scene: the amount collected, and the kind sold once the slot is empty.
    Event<double> onMoneyCollected;
    Event<const MubbleData*> onMubbleSold;
    Event<double> OnMoneyCollectedEvent;
    Event<const MubbleData*> OnMubblePickedUpEvent;

    const MubbleData* CurrentMubble() const { return currentMubble; }
    /// Still true while a sold creature shrinks away.
    bool IsOccupied() const { return currentMubble != nullptr; }
    /// At the present level, without the rebirth multiplier.
    double IncomePerSecond() const;
    int BaseIncome() const;
    int UpgradeLevel() const { return upgradeLevel; }
    double UpgradeCost() const;
    double AccumulatedMoney() const { return accumulatedMoney; }
    /// The kind's price, whatever the level.
    int SellPrice() const;
    Vec3 CollectZoneCenter() const;

    /// Null clears the slot.
    void SetMubble(const MubbleData* data, double initialAccumulatedMoney = 0, int level = 1);
    void Clear();
    /// One income second.
    void AddIncome();
    /// Returns the amount paid into the wallet.
    double CollectMoney();
    bool TryUpgrade();
    /// Moves the creature into the inventory, with its level. The pile is lost.
    void PickUpMubble();
    void PlayCollectAnimation();

    bool WantsPrompt() const override;
    /// Places, or sells. The pile of a creature that is sold is lost.
    void OnInteractionCompleted() override;

    /// To the save, a slot whose creature has been paid for is empty already.
    std::string GetMubbleNameForSave() const;
    double GetAccumulatedMoneyForSave() const { return isSelling ? 0 : accumulatedMoney; }
    int GetUpgradeLevelForSave() const { return isSelling ? 1 : upgradeLevel; }

private:
    void Wake() override;
    void OnEnabled() override;
    void OnDisabled() override { whileEnabled.Clear(); }
    void Tick() override;
    void DrawGizmos() override;
    void OnPlayerEnter() override;
    void OnPlayerExit() override { HidePrompts(); }

    bool IsEarning() const { return IsOccupied() && !isSelling; }
    double ScaledByLevel(float growth) const;

    void OfferPlacing();
    void CheckPlayerInCollectZone();
    void PlaceFromInventory();
    void Sell();
    void HidePrompts();
    Tween ShrinkAway(Object& model) const;

    void ShowDisplays(bool shown);
    void UpdateInfoUI();
    void UpdateUpgradeUI();
    void UpdateCollectUI();

    const MubbleData* currentMubble = nullptr;
    Ref<Object> mubbleInstance;
    double accumulatedMoney = 0;
    int upgradeLevel = 1;
    bool playerInCollectZone = false;
    bool isSelling = false;
    /// The kind for which this slot has asked for the "Place" prompt.
    const MubbleData* offeredMubble = nullptr;
    Subscriptions whileEnabled;
};
