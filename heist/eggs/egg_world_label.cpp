/*
 * Keeps a floating name and countdown in step with the planted egg it is bound to. Each late step
 * first settles visibility, then rewrites the text if the seconds changed, and last turns the
 * label with the camera. A language change rewrites the text as well.
 */
#include "heist/eggs/egg_world_label.hpp"

#include "engine/render/camera.hpp"
#include "engine/ui/text.hpp"
#include "heist/eggs/egg_definition.hpp"
#include "heist/eggs/egg_game_time.hpp"
#include "heist/eggs/placed_egg.hpp"
#include "heist/pets/pet_income_popup_pool.hpp"
#include "services/text/game_localization.hpp"
#include "services/ui/optional_parts.hpp"

void EggWorldLabel::Setup(Text* name, Text* timer)
{
    nameText = name;
    timerText = timer;
}

void EggWorldLabel::Wake()
{
    GameLocalization::LanguageChanged.Subscribe(*this, &EggWorldLabel::RefreshText);
}

void EggWorldLabel::Bind(PlacedEgg& egg)
{
    placedEgg = egg;
    RefreshText();
    RefreshVisibility();
}

void EggWorldLabel::LateTick()
{
    // A hidden label lets its text go stale. The comparison below catches up as soon as it is
    // visible again.
    if (!RefreshVisibility())
        return;
    if (placedEgg->RemainingSeconds() != lastRemainingSeconds)
        RefreshText();
    // Copying the camera's rotation, rather than aiming at the camera, keeps the text parallel to
    // the screen.
    if (const Camera* camera = Camera::Main())
        Owner().SetRotation(camera->Owner().Rotation());
}

void EggWorldLabel::RefreshText()
{
    if (!placedEgg)
        return;
    lastRemainingSeconds = placedEgg->RemainingSeconds();
    SetText(nameText, DisplayNameOf(placedEgg->Egg()));
    SetText(timerText, EggGameTime::FormatMinutes(*lastRemainingSeconds));
}

bool EggWorldLabel::RefreshVisibility()
{
    const bool visible =
        placedEgg && !placedEgg->IsOpening() && PetIncomePopupPool::IsInDisplayRange(Owner().Position());
    // Only the texts are switched off, because LateTick must go on running to show them again.
    for (Text* text : {nameText.Get(), timerText.Get()}) {
        if (text)
            text->SetEnabled(visible);
    }
    return visible;
}
