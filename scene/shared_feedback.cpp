/*
 * Builds two helpers that the whole scene shares: the prompt for interactions, wired from a
 * ready-made card, and a pool of floating texts with a sample to copy.
 */
#include "scene/shared_feedback.hpp"

#include "scene/stage.hpp"
#include "services/effects/floating_text.hpp"
#include "services/effects/floating_text_pool.hpp"
#include "services/interaction/interaction_panel.hpp"
#include "services/interaction/prompt_card.hpp"
#include "services/ui/widgets.hpp"

void BuildMainPrompt()
{
    const PromptCard card = PromptCard::Build("InteractionPanel", "key_e");
    InteractionPanel& prompt = card.CanvasObject().Add<InteractionPanel>();
    card.WireTo(prompt);
    prompt.valueText = card.valueText;
}

void BuildFloatingTexts(const Stage& stage)
{
    Object& root = UI::AddRect(stage.hud, "FloatingTexts", UI::At(Anchor::Center, {0, 90}, {}));
    Object& sample = UI::AddText(root, "FloatingText", UI::Sized({420, 80}), {}, {.size = 54}).Owner();
    // The sample is only a pattern for the pool, so it stays switched off and is not seen itself.
    sample.SetActive(false);

    FloatingTextPool& pool = root.Add<FloatingTextPool>();
    pool._template = sample.Add<FloatingText>();
    pool._randomOffset = {150, 50};
}
