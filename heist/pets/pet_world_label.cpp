/*
 * Shows a pet's name and income above it while it is in display range. Bind sets the values and
 * LateTick keeps visibility and language current.
 */
#include "heist/pets/pet_world_label.hpp"

#include "engine/ui/text.hpp"
#include "heist/pets/pet_definition.hpp"
#include "heist/pets/pet_income_popup_pool.hpp"
#include "services/text/game_localization.hpp"
#include "services/text/number_formatter.hpp"
#include "services/ui/optional_parts.hpp"

void PetWorldLabel::Setup(Text& name, Text& income)
{
    nameText = name;
    incomeText = income;
}

void PetWorldLabel::Bind(const PetDefinition* petDefinition, double income)
{
    definition = petDefinition;
    incomePerSecond = income;
    RefreshText();
    RefreshVisibility();
}

void PetWorldLabel::LateTick()
{
    // The visibility check stands first so that it runs every frame. A label out of range puts off
    // its new language until it is seen again.
    if (RefreshVisibility() && lastLanguage != GameLocalization::Current())
        RefreshText();
}

void PetWorldLabel::RefreshText()
{
    lastLanguage = GameLocalization::Current();
    if (nameText && definition)
        nameText->text = definition->DisplayName();
    SetText(incomeText, NumberFormatter::MoneyPerSecond(incomePerSecond));
}

bool PetWorldLabel::RefreshVisibility()
{
    const bool visible = definition && PetIncomePopupPool::IsInDisplayRange(Owner().Position());
    // Either text may be missing, and the other still follows the range.
    for (Text* text : {nameText.Get(), incomeText.Get()}) {
        if (text)
            text->SetEnabled(visible);
    }
    return visible;
}
