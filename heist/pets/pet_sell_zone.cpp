/*
 * Shows two sell prompts while the player is near and drives their frame steps. CreatePrompts puts
 * both under one root, which stays inactive until the player enters. Entering plays their
 * appearance, whose end opens them to input; leaving plays the reverse and then hides the root.
 * Changes of the collection, the selection or the language rewrite the texts and size both cards
 * alike. Prompts that could not be made in Begin are tried again at the next entry.
 */
#include "heist/pets/pet_sell_zone.hpp"

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "heist/pets/pet_collection.hpp"
#include "heist/pets/pet_sell_prompt.hpp"
#include "sdk/tovask_sdk.hpp"
#include "services/effects/billboards.hpp"
#include "services/interaction/interaction_panel.hpp"
#include "services/interaction/prompt_card.hpp"
#include "services/text/game_localization.hpp"
#include "services/text/localization_text.hpp"

namespace {

/// Seconds by which the right prompt follows the left.
constexpr float Stagger = 0.04f;

bool SaysSell(const LocalizationText& label)
{
    // The parameter is an unsigned char because std::tolower is undefined for negative values
    // other than EOF.
    const auto lowerCase = [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); };
    // The whole text must match apart from case: "SELL" passes, "Sell all" does not.
    return std::ranges::equal(label.EnglishVersion(), std::string_view("sell"), {}, lowerCase);
}

/// The spot nearest, in the hierarchy, to a sign that says "Sell".
Object* FindShopSpot()
{
    for (const LocalizationText* label : Scene::FindAll<LocalizationText>(Inactive::Include)) {
        // A label that says something else starts the climb at null and is passed over. Otherwise
        // the lowest level with such a child wins, and the first sign that leads to one ends the
        // search.
        for (const Object* level = SaysSell(*label) ? &label->Owner() : nullptr; level; level = level->Parent()) {
            if (Object* spot = level->FindChild(PetSellZone::ShopSpotName))
                return spot;
        }
    }
    // The fallback for a scene in which no sign leads to a spot.
    const Object* shop = Scene::FindByName("Shop (1)");
    return shop ? shop->FindChild(PetSellZone::ShopSpotName) : nullptr;
}

/// Returns that other spot, if the object has one.
const ProximitySpot* SwitchOffOtherSpot(const Object& object)
{
    for (const auto& component : object.Components()) {
        // A sell zone is a ProximitySpot itself, so without the second cast it could be the one
        // switched off.
        if (auto* spot = dynamic_cast<ProximitySpot*>(component.get()); spot && !dynamic_cast<PetSellZone*>(spot)) {
            spot->SetEnabled(false);
            return spot;
        }
    }
    return nullptr;
}

} // namespace

PetSellZone* PetSellZone::EnsureRuntimeZone()
{
    // Inactive zones count as well, so a repeated call finds the first zone instead of adding
    // another.
    if (PetSellZone* existing = Scene::Find<PetSellZone>(Inactive::Include)) {
        SwitchOffOtherSpot(existing->Owner());
        return existing;
    }
    Object* shopSpot = FindShopSpot();
    if (!shopSpot) {
        Log::Warning("[PetSellZone] Sell shop zone was not found in the scene.");
        return nullptr;
    }
    const ProximitySpot* replaced = SwitchOffOtherSpot(*shopSpot);
    PetSellZone& zone = shopSpot->Add<PetSellZone>();
    // A replaced radius of 0.02 becomes 0.1; with nothing replaced, the zone keeps its own
    // default.
    if (replaced)
        zone.detectionRadius = std::max(replaced->DetectionRadius(), 0.1f);
    return &zone;
}

void PetSellZone::Begin()
{
    ProximitySpot::Begin();
    // Must come before CreatePrompts, which dereferences the collection for each prompt.
    collection = PetCollection::EnsureInstance();
    collection->Changed.Subscribe(*this, &PetSellZone::RefreshPrompts);
    collection->SelectionChanged.Subscribe(*this, &PetSellZone::RefreshPrompts);
    GameLocalization::LanguageChanged.Subscribe(*this, &PetSellZone::RefreshPrompts);
    CreatePrompts();
    RefreshPrompts();
}

void PetSellZone::Tick()
{
    FindPlayer();
    ProximitySpot::Tick();
    if (!playerInside || !PromptsReady())
        return;
    // Keys are read before the holds advance, so a press or release takes effect in the same
    // frame.
    if (!TovaskSDK::Device().IsMobile())
        std::ranges::for_each(prompts, &PetSellPrompt::ReadKey);
    for (PetSellPrompt* prompt : prompts)
        prompt->Advance(holdDuration);
}

void PetSellZone::LateTick()
{
    const Camera* camera = Camera::Main();
    if (!promptRoot || !promptRoot->IsActive() || !PromptsReady() || !camera)
        return;
    // Where the camera is far, the prompts grow as large as the screen's interface would draw them, apart and upward
    // from their bottom edges, which stay at this object's height.
    float shown = std::numeric_limits<float>::max();
    for (const PetSellPrompt* prompt : prompts) {
        const RectTransform& card = *prompt->Owner().Get<RectTransform>();
        // The prompt that is drawn smaller decides for both, as they share the root's scale.
        shown = std::min(shown, ScreenUnitsPerUnit(card, card.LocalRect(), *camera));
    }
    // The measure is taken at the root's present scale, so dividing that scale by it gives the
    // scale at which the measure would be 1. From scale 2 and 0.8 comes 2.5; from scale 1 and 1.6
    // comes 0.625, which is raised to 1. A measure of 0 leaves the scale as it was.
    if (shown > 0)
        promptRoot->SetLocalScale(std::max(promptRoot->LocalScale().y / shown, 1.0f));
    // Within a centimetre of the camera the direction means little, so the last rotation stays.
    if (const Vec3 view = promptRoot->Position() - camera->Owner().Position(); SquaredLength(view) > 1e-4f)
        promptRoot->SetRotation(LookRotation(view));
}

void PetSellZone::OnDisabled()
{
    playerInside = false;
    // Hides at once, without the closing animation that OnPlayerExit plays.
    HideImmediately();
}

void PetSellZone::OnDestroyed()
{
    DestroyPrompts();
}

void PetSellZone::OnPlayerEnter()
{
    CreatePrompts();
    if (!PromptsReady())
        return;
    // Prompts made just now carry no texts of their own yet, since the refresh in Begin did
    // nothing without them.
    RefreshPrompts();
    // Placed at each entry, so a zone or point that moved between visits is followed.
    promptRoot->SetPosition(promptPoint ? promptPoint->Position() : Owner().Position() + promptOffset);
    promptRoot->SetActive(true);
    AnimatePrompts(&PetSellPrompt::Appear, showDuration).OnDone(*this, [this] {
        std::ranges::for_each(prompts, &PetSellPrompt::AcceptInput);
    });
}

void PetSellZone::OnPlayerExit()
{
    if (PromptsReady())
        AnimatePrompts(&PetSellPrompt::Disappear, hideDuration).OnDone(*this, [this] { HideImmediately(); });
    else
        HideImmediately();
}

void PetSellZone::CreatePrompts()
{
    if (PromptsReady())
        return;
    // Clears away an incomplete set, so that no old root stays beside the new one.
    DestroyPrompts();
    const InteractionPanel* shared = InteractionPanel::Instance();
    if (!shared || !shared->PanelRoot() || !shared->Owner().Get<Canvas>() || !shared->Owner().Get<RectTransform>())
        return;

    promptRoot = Object::Create("PetSellInteractionPrompts");
    promptRoot->SetActive(false);
    // The side is -1 for left and 1 for right. With a spacing of 0.82 the canvases stand at -0.82
    // and 0.82, and the inner edges half a gap to either side of the middle.
    const auto create = [&](float side, SellAction action) {
        return PetSellPrompt::Create(*promptRoot, shared->Owner(), *shared->PanelRoot(), side * promptHorizontalSpacing,
                                     side * PromptCard::GapInMetres / 2, action, *collection);
    };
    prompts = {create(-1, SellAction::Selected), create(1, SellAction::Inventory)};
    if (!PromptsReady()) {
        Log::Error("[PetSellZone] Failed to clone the InteractionPanel template.");
        DestroyPrompts();
        return;
    }
    // Their like lines read at one size.
    const std::array cards{PromptCard::Find(prompts[0]->Owner()), PromptCard::Find(prompts[1]->Owner())};
    // The pointer to member picks the same line from both cards, which makes three groups of two
    // texts.
    for (Text* PromptCard::*line : {&PromptCard::nameText, &PromptCard::actionText, &PromptCard::valueText}) {
        TextGroup& group = promptRoot->Add<TextGroup>();
        for (const PromptCard& card : cards)
            group.Add(*(card.*line));
    }
}

void PetSellZone::DestroyPrompts()
{
    if (promptRoot)
        promptRoot->Destroy();
    // PromptsReady tests the root first, so it is false from here on, whatever the array still
    // holds.
    promptRoot = nullptr;
}

void PetSellZone::RefreshPrompts()
{
    if (!PromptsReady())
        return;
    std::ranges::for_each(prompts, &PetSellPrompt::RefreshTexts);
    // Side by side, both of the size of the one whose lines take more room.
    const std::array cards{PromptCard::Find(prompts[0]->Owner()), PromptCard::Find(prompts[1]->Owner())};
    // The maximum is taken for width and height apart: 200 by 90 and 160 by 120 make both cards
    // 200 by 120.
    const Vec2 size = glm::max(cards[0].FitLines(), cards[1].FitLines());
    for (const PromptCard& card : cards)
        card.SetSize(size);
    // The pivot depends on the card's width, so it is worked out again after the resizing.
    std::ranges::for_each(prompts, &PetSellPrompt::KeepInnerEdge);
}

void PetSellZone::HideImmediately()
{
    // The timeline goes first, because a later step of it would undo the scale and alpha that
    // Reset sets.
    visibilityTween.Kill();
    if (PromptsReady())
        std::ranges::for_each(prompts, &PetSellPrompt::Reset);
    if (promptRoot)
        promptRoot->SetActive(false);
}

Tween PetSellZone::AnimatePrompts(Tween (PetSellPrompt::*animation)(float), float seconds)
{
    visibilityTween.Kill();
    // Both animations are invoked at once, so both prompts drop their holds right away, and only
    // the second one's tween starts later. With 0.15 seconds each, the whole takes 0.19.
    visibilityTween = Tweens::Sequence(*this)
                          .At(0, std::invoke(animation, *prompts[0], seconds))
                          .At(Stagger, std::invoke(animation, *prompts[1], seconds));
    return visibilityTween;
}
