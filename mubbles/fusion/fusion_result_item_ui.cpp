/*
 * Fills one outcome row from a creature's catalog data: its name, its icon and its chance,
 * skipping whichever part is unassigned.
 */
#include "mubbles/fusion/fusion_result_item_ui.hpp"

#include "engine/core/number_text.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "mubbles/catalog/mubble_data.hpp"
#include "services/ui/optional_parts.hpp"

void FusionResultItemUI::Setup(const MubbleData& data, float probability)
{
    SetText(_nameText, data.mubbleName);
    if (_iconImage) {
        _iconImage->sprite = data.icon;
        _iconImage->SetEnabled(static_cast<bool>(data.icon));
    }
    if (_probabilityText) {
        // F0 leaves no decimals, so a probability of 33.3 shows as 33%.
        _probabilityText->text = NumberText::Local(probability, "F0") + '%';
        _probabilityText->color = data.GetRarityColor();
    }
}
