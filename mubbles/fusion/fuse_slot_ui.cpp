/*
 * Draws one cell of a machine and gives its creature back to the player. Initialize ties it to a
 * machine and an index; UpdateVisual then looks up the cell and UpdateUI draws it. A press takes
 * the creature out through the machine, whose event lets the panel redraw this cell.
 */
#include "mubbles/fusion/fuse_slot_ui.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "mubbles/fusion/fuse_machine.hpp"
#include "mubbles/inventory/player_mubble_carrier.hpp"
#include "services/text/game_localization.hpp"
#include "services/ui/optional_parts.hpp"

void FuseSlotUI::Initialize(int index, FuseMachine& shownMachine)
{
    slotIndex = index;
    machine = shownMachine;
    // A fully clear colour would make the button's face invisible at the next draw.
    if (_normalColor == Colors::Clear)
        _normalColor = NormalColor;
}

void FuseSlotUI::UpdateVisual(const MubbleData* data)
{
    // A given kind wins over the machine's cell; with neither, the cell is drawn empty.
    UpdateUI(data || !machine ? data : machine->GetSlot(slotIndex));
}

void FuseSlotUI::UpdateUI(const MubbleData* data)
{
    const bool filled = data != nullptr;
    SetShown(_emptyState, !filled);
    SetShown(_filledState, filled);
    // A press while the machine fuses does nothing.
    SetShown(_returnButton, filled);
    SetInteractable(_returnButton, filled);
    if (Image* face = ReturnButtonImage())
        face->color = _normalColor;
    for (Graphic* part : std::initializer_list<Graphic*>{_iconImage, _nameText, _rarityText}) {
        if (part)
            part->SetEnabled(filled);
    }
    if (!filled)
        return;

    if (_iconImage && data->icon)
        _iconImage->sprite = data->icon;
    SetText(_nameText, data->mubbleName);
    if (_rarityText) {
        _rarityText->text = data->GetRarityName();
        _rarityText->color = data->GetRarityColor();
    }
}

void FuseSlotUI::OnReturnClicked()
{
    if (!machine || machine->IsFusing())
        return;
    PlayerMubbleCarrier* carrier = PlayerMubbleCarrier::Instance();
    // Room is checked before the creature leaves the cell, so it is not taken out with nowhere to
    // go.
    if (carrier && carrier->CanPickUpMore())
        carrier->PickUp(machine->RemoveIngredient(slotIndex));
    else
        FlashRefusal();
}

void FuseSlotUI::Wake()
{
    _normalColor = NormalColor;
    OnClick(_returnButton, *this, &FuseSlotUI::OnReturnClicked);
}

void FuseSlotUI::OnEnabled()
{
    // Held in whileEnabled, which OnDisabled clears, so a disabled cell does not redraw.
    GameLocalization::LanguageChanged.Subscribe(whileEnabled, [this] { RefreshLocalization(); });
}

Image* FuseSlotUI::ReturnButtonImage() const
{
    return _returnButton ? _returnButton->Owner().Get<Image>() : nullptr;
}

void FuseSlotUI::FlashRefusal()
{
    Image* face = ReturnButtonImage();
    if (!face)
        return;
    // A second press during a flash would otherwise start from a reddish colour and return to it.
    // The two loops go to red and back, 0.2 seconds each.
    Tweens::KillAll(*face);
    face->color = _normalColor;
    Tweens::Tint(*face, Colors::Red, 0.2f).Looped(2, LoopType::Yoyo);
}
