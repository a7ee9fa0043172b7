/*
 * Lists the equipped pets and their total income. Begin finds the collection, subscribes Refresh
 * to whatever can change the list or its texts, and leaves the window closed. Refresh does nothing
 * before that; afterwards it discards all rows and builds new ones.
 */
#include "heist/pets/pet_inventory_panel.hpp"

#include "engine/core/instantiate.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/text.hpp"
#include "heist/pets/pet_collection.hpp"
#include "heist/pets/pet_inventory_row.hpp"
#include "heist/pets/pet_pen.hpp"
#include "services/text/game_localization.hpp"
#include "services/text/number_formatter.hpp"
#include "services/ui/optional_parts.hpp"

namespace {

// Returns copies of the records. Pets with equal income keep the collection's order.
std::vector<PetRecord> PlacedPetsBestFirst(const PetCollection& collection)
{
    std::vector<PetRecord> placed;
    std::ranges::copy_if(collection.Pets(), std::back_inserter(placed), &PetRecord::Equipped);
    std::ranges::stable_sort(placed, std::greater(), &PetRecord::IncomePerSecond);
    return placed;
}

} // namespace

void PetInventoryPanel::Open()
{
    if (!PrepareAnimation())
        return;
    popUp.Open(*panel, openDuration);
    Refresh();
}

void PetInventoryPanel::Close()
{
    if (!PrepareAnimation())
        return;
    // A window that is already off is put into its closed state without an animation.
    if (panel->IsActiveSelf())
        popUp.Close(*panel, closeDuration);
    else
        popUp.CloseAtOnce(*panel);
}

void PetInventoryPanel::EquipBest()
{
    if (PetPen* pen = PetPen::Instance())
        pen->EquipBest();
    Refresh();
}

void PetInventoryPanel::Refresh()
{
    if (!collection || !content)
        return;
    for (Object* row : content->Children()) {
        // Otherwise the list would keep room for it in this frame.
        row->SetActive(false);
        row->Destroy();
    }
    // The old rows are gone by now, so without a template the list stays empty and both texts keep
    // their last values.
    if (!rowTemplate) {
        Log::Error("[PetInventoryPanel] The row template is not assigned");
        return;
    }

    const std::vector<PetRecord> placed = PlacedPetsBestFirst(*collection);
    for (const PetRecord& pet : placed) {
        PetInventoryRow& row = Instantiate(*rowTemplate, content);
        // BuildRowTemplate leaves its template switched off, so the row is switched on here.
        row.Owner().SetActive(true);
        row.Bind(pet);
    }
    // Without a pen the limit reads 0.
    const int capacity = PetPen::Instance() ? PetPen::Instance()->Capacity() : 0;
    SetText(activePetsText, fmt::format("{}/{} {}", placed.size(), capacity, GameLocalization::Get("Active")));
    SetText(incomeText, GameLocalization::Get("Income") + " +" +
                            NumberFormatter::MoneyPerSecond(collection->EquippedIncomePerSecond()));
}

void PetInventoryPanel::Begin()
{
    collection = PetCollection::EnsureInstance();
    collection->Changed.Subscribe(*this, &PetInventoryPanel::Refresh);
    GameLocalization::LanguageChanged.Subscribe(*this, &PetInventoryPanel::Refresh);
    if (PetPen* pen = PetPen::Instance())
        pen->CapacityChanged.Subscribe(*this, &PetInventoryPanel::Refresh);
    OnClick(openButton, *this, &PetInventoryPanel::Open);
    OnClick(closeButton, *this, &PetInventoryPanel::Close);
    OnClick(equipBestButton, *this, &PetInventoryPanel::EquipBest);

    if (PrepareAnimation())
        popUp.CloseAtOnce(*panel);
    Refresh();
}

// The open scale is taken on the first call alone, before any animation has changed it. A panel
// scaled below about 0.01 in length is not believed, as it would open to almost nothing; the PopUp
// then keeps its own open scale. The closed scale is copied on each call, so a changed field
// counts from the next animation.
bool PetInventoryPanel::PrepareAnimation()
{
    if (!panel)
        return false;
    popUp.closedScale = closedScale;
    if (!std::exchange(animationInitialized, true) && SquaredLength(panel->LocalScale()) >= 1e-4f)
        popUp.openScale = panel->LocalScale();
    return true;
}
