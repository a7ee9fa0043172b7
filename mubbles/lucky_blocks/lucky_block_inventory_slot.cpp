/*
 * Shows the number of lucky blocks in a hotbar cell and turns a click or the hotkey into an
 * opening. The count comes from the LuckyBlockManager, once in Begin and then through its event.
 * Both inputs end in OnOpenClicked, which checks that an opening may start and hands over to the
 * LuckyBlockOpener.
 */
#include "mubbles/lucky_blocks/lucky_block_inventory_slot.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/input.hpp"
#include "engine/ui/text.hpp"
#include "mubbles/inventory/mubble_inventory.hpp"
#include "mubbles/inventory/player_mubble_carrier.hpp"
#include "mubbles/lucky_blocks/lucky_block_manager.hpp"
#include "mubbles/lucky_blocks/lucky_block_opener.hpp"
#include "services/ui/optional_parts.hpp"

void LuckyBlockInventorySlot::UpdateUI(int count)
{
    const bool visible = count > 0;
    SetVisible(visible);
    SetText(_countText, fmt::format("X{}", count));
    SetShown(_openButton, visible);
    SetInteractable(_openButton, visible);
}

void LuckyBlockInventorySlot::SetVisible(bool visible)
{
    SetShown(_luckyBlockImage, visible);
    SetShown(_countText, visible);
    SetShown(_hotkeyText, visible);
}

void LuckyBlockInventorySlot::OnOpenClicked()
{
    // The hotkey gets here even while the button is hidden, so the count has to be checked again.
    const PlayerMubbleCarrier* carrier = PlayerMubbleCarrier::Instance();
    const LuckyBlockManager* store = LuckyBlockManager::Instance();
    LuckyBlockOpener* opener = LuckyBlockOpener::Instance();

    if (carrier && carrier->IsTransitCarrying()) {
        Log::Info("[LuckyBlockInventorySlot] Нельзя открыть Lucky Block с незакреплённым мэбблом в руках");
    } else if (!store || !store->HasAny()) {
        Log::Info("[LuckyBlockInventorySlot] Нет Lucky Blocks для открытия");
    } else if (!opener) {
        Log::Error("[LuckyBlockInventorySlot] LuckyBlockOpener.Instance не найден");
    } else if (opener->IsOpening()) {
        Log::Info("[LuckyBlockInventorySlot] Уже идёт открытие Lucky Block");
    } else {
        // Comes after the checks, so a click refused here leaves the selected creature in the
        // hands.
        if (MubbleInventory* inventory = MubbleInventory::Instance())
            inventory->Deselect();
        opener->Open();
    }
}

void LuckyBlockInventorySlot::Begin()
{
    SetText(_hotkeyText, std::to_string(HotkeyDigit));
    if (LuckyBlockManager* store = LuckyBlockManager::Instance()) {
        store->OnCountChanged.Subscribe(*this, &LuckyBlockInventorySlot::OnCountChanged);
        // Loading raises no event, so the first count has to be read here.
        UpdateUI(store->Count());
    } else {
        SetVisible(false);
    }
    OnClick(_openButton, *this, &LuckyBlockInventorySlot::OnOpenClicked);
}

void LuckyBlockInventorySlot::Tick()
{
    if (Input::WasDigitPressed(HotkeyDigit))
        OnOpenClicked();
}
