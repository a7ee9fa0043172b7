/*
 * Builds one styled text as a pattern and gives it to a pool on the text's own parent.
 */
#include "scene/floating_texts.hpp"

#include "scene/stage.hpp"
#include "services/effects/floating_text.hpp"
#include "services/effects/floating_text_pool.hpp"
#include "services/ui/widgets.hpp"

void BuildFloatingTexts(const Stage& stage)
{
    Object& root = UI::AddRect(stage.hud, "FloatingTexts", UI::At(Anchor::Center, {0, -70}, {}));
    Object& sample = UI::AddText(root, "FloatingText", UI::Sized({420, 80}), {}, {.size = 54}).Owner();
    // The sample is switched off so that the pattern itself does not show.
    sample.SetActive(false);

    FloatingTextPool& pool = root.Add<FloatingTextPool>();
    pool._template = sample.Add<FloatingText>();
    pool._randomOffset = {220, 40};
}
