/*
 * Shows one pet's icon, name and income, and passes a click on its button to the pen. Bind keeps
 * its own uid and equipped flag, so a click does not need the record again.
 */
#include "heist/pets/pet_inventory_row.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "heist/pets/pet_pen.hpp"
#include "heist/pets/pet_record.hpp"
#include "services/text/number_formatter.hpp"
#include "services/ui/optional_parts.hpp"

// Inactive buttons are included because Bind can hide this one, and a later Bind must find it to
// show it again.
Button* PetInventoryRow::ActionButton() const
{
    return Owner().GetInChildren<Button>(Inactive::Include);
}

void PetInventoryRow::Setup(Image& image, Text& text)
{
    petImage = image;
    petText = text;
}

void PetInventoryRow::Bind(const PetRecord& pet)
{
    petUid = pet.Uid;
    equipped = pet.Equipped;
    if (petImage) {
        petImage->sprite = pet.Definition->icon;
        petImage->preserveAspect = true;
        // A kind without an icon gets no image.
        petImage->SetEnabled(static_cast<bool>(petImage->sprite));
    }
    SetText(petText,
            pet.Definition->DisplayName() + " (" + NumberFormatter::MoneyPerSecond(pet.IncomePerSecond()) + ")");
    SetShown(ActionButton(), equipped);
}

void PetInventoryRow::Wake()
{
    OnClick(ActionButton(), *this, &PetInventoryRow::OnActionClicked);
}

void PetInventoryRow::OnActionClicked()
{
    if (PetPen* pen = PetPen::Instance(); pen && equipped)
        pen->Unequip(petUid);
}
