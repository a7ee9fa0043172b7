/*
 * Declares a shop row that is given its trail and manager through Bind and redraws itself through
 * Refresh. Its two sets of subscriptions differ in how long they last.
 */
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"

#include <string>

class Button;
class CashManager;
class Image;
class Text;
class TrailManager;
struct TrailDefinition;

/// One row of the trail shop. It only shows and forwards; the manager decides. Every part is optional.
class TrailSlotUI : public Component {
public:
    Ref<Text> _trailNameText;
    Ref<Text> _rarityText;
    Ref<Text> _cashPriceText;
    Ref<Text> _speedMultiplierText;
    Ref<Image> _trailImage;
    Ref<Image> _backgroundImage;
    Ref<Image> _gradientImage;
    Ref<Button> _cashButton;
    Ref<Button> _equipButton;
    Ref<Text> _equipButtonText;
    // {0} takes the multiplier, so 1.5 reads as "X1.5".
    std::string _speedFormatRu = "Скорость X{0}";
    std::string _speedFormatEn = "Speed X{0}";
    std::string _equipTextRu = "Одеть";
    std::string _equipTextEn = "Equip";
    std::string _unequipTextRu = "Снять";
    std::string _unequipTextEn = "Unequip";

    void Bind(const TrailDefinition* shownTrail, TrailManager* manager);
    void Refresh();

private:
    void Wake() override;
    void OnEnabled() override;
    void OnDisabled() override { whileEnabled.Clear(); }

    void Listen();

    // Not owned: the definition must outlive the row's use of it.
    const TrailDefinition* trail = nullptr;
    Ref<TrailManager> trailManager;
    // Holds the manager's StateChanged from one Bind to the next, even while the row is disabled.
    Subscriptions whileBound;
    // Holds the language and cash events; dropped on disabling and renewed by Listen.
    Subscriptions whileEnabled;
};
