#pragma once

#include "engine/core/color.hpp"
#include "engine/core/event.hpp"
#include "engine/core/object.hpp"

class Button;
class FuseMachine;
class Image;
class Text;
struct MubbleData;

/// One cell of a machine in the fuse panel, with the button that hands its creature back. Every part is optional.
class FuseSlotUI : public Component {
public:
    Ref<Text> _rarityText;
    Ref<Text> _nameText;
    Ref<Image> _iconImage;
    Ref<Button> _returnButton;
    Ref<Object> _emptyState;
    Ref<Object> _filledState;
    static constexpr Color NormalColor = Color::Hex(0x4BF324);

    /// Of the image on the return button's object. The cell sets it when it wakes, and again when it is set up while
    /// it is still fully clear.
    Color _normalColor = NormalColor;

    void Initialize(int index, FuseMachine& shownMachine);
    /// Without a kind it draws the machine's cell.
    void UpdateVisual(const MubbleData* data = nullptr);
    /// Null draws an empty cell.
    void UpdateUI(const MubbleData* data);
    void RefreshLocalization() { UpdateVisual(); }
    void OnReturnClicked();

private:
    void Wake() override;
    void OnEnabled() override;
    void OnDisabled() override { whileEnabled.Clear(); }

    Image* ReturnButtonImage() const;
    void FlashRefusal();

    int slotIndex = 0;
    Ref<FuseMachine> machine;
    Subscriptions whileEnabled;
};
