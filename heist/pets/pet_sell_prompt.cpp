/*
 * Builds a sell card from the shared prompt and runs its press-and-hold. Key and pointer each set
 * a flag, TryStartHolding starts the bar if nothing stands in the way, and Advance fills it until
 * Complete sells. LetGo releases the bar once both flags are clear. Interrupt ends all this and
 * refuses input, so AcceptInput must be called again after each Appear.
 */
#include "heist/pets/pet_sell_prompt.hpp"

#include "engine/core/assets.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/platform/input.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "heist/pets/pet_collection.hpp"
#include "sdk/tovask_sdk.hpp"
#include "services/effects/small_effects.hpp"
#include "services/interaction/prompt_card.hpp"
#include "services/text/game_localization.hpp"
#include "services/text/number_formatter.hpp"

using PetSales::SellAction;

namespace {

constexpr float DrainSeconds = 0.15f;
constexpr float FeedbackSeconds = 0.2f;

// The shared canvas's settings are copied one by one, since the caller clones its card but not the
// canvas itself. Sorting one step higher puts the new canvas above the shared one.
Object& CreateCanvasLike(const Object& shared, std::string name, Object& parent)
{
    Canvas& canvas = Canvas::CreateInWorld(std::move(name), &parent, shared.Get<RectTransform>()->Size());
    canvas.sortOrder = shared.Get<Canvas>()->sortOrder + 1;
    canvas.drawOnTop = shared.Get<Canvas>()->drawOnTop;
    canvas.standing = shared.Get<Canvas>()->standing;
    canvas.Owner().SetLayer(shared.Layer());
    canvas.Owner().SetLocalScale(shared.LocalScale());
    return canvas.Owner();
}

void ShowKeyF(DeviceSprite& keyIcon)
{
    keyIcon.SetEnabled(false);
    // When the asset or its sprite is missing, the image keeps the sprite it has.
    const auto* assets = Assets::Load<PetSellPromptAssets>(PetSellPromptAssets::AssetName);
    if (Image* image = keyIcon.Owner().Get<Image>(); image && assets && assets->fKeySprite)
        image->sprite = assets->fKeySprite;
}

} // namespace

PetSellPromptAssets PetSellPromptAssets::Read(const Data& data)
{
    return {data.Get<Sprite>("fKeySprite", {})};
}

PetSellPrompt* PetSellPrompt::Create(Object& parent, const Object& sharedCanvas, const Object& sharedCard, float localX,
                                     float innerEdgeX, SellAction action, PetCollection& collection)
{
    const bool sellsAll = action == SellAction::Inventory;
    Object& canvas = CreateCanvasLike(
        sharedCanvas, sellsAll ? "SellInventoryInteractionPanel" : "SellSelectedInteractionPanel", parent);
    canvas.SetLocalPosition(WorldRight * localX);
    const PromptCard card = PromptCard::Find(Instantiate(sharedCard, &canvas));
    if (!card.nameText || !card.actionText || !card.valueText || !card.fillImage) {
        // The cloned card is a child of this canvas and goes with it, so a failed call leaves
        // nothing behind.
        canvas.Destroy();
        return nullptr;
    }
    card.root->SetName("Interaction");
    card.valueText->Owner().SetActive(true);
    if (sellsAll && card.keyIcon && !TovaskSDK::Device().IsMobile())
        ShowKeyF(*card.keyIcon);

    PetSellPrompt& prompt = card.root->Add<PetSellPrompt>();
    // Both values are relative to the new canvas. With localX -0.82 and innerEdgeX -0.05, the edge
    // lies 0.77 to the right of the canvas's origin and is the card's right end, 1. KeepInnerEdge
    // needs both, so it comes after them.
    prompt.innerEdge = innerEdgeX - localX;
    prompt.innerEnd = localX < 0 ? 1.0f : 0.0f;
    prompt.KeepInnerEdge();
    prompt.action = action;
    prompt.collection = collection;
    prompt.canvasGroup = card.root->GetOrAdd<CanvasGroup>();
    prompt.canvasGroup->interactable = prompt.canvasGroup->blocksPointer = true;
    prompt.nameText = card.nameText;
    prompt.actionText = card.actionText;
    prompt.priceText = card.valueText;
    prompt.hold.bar = card.fillImage;
    prompt.Reset();
    return &prompt;
}

void PetSellPrompt::KeepInnerEdge()
{
    // The card stands at its canvas's origin by its pivot, which lies on its bottom edge as far from the inner end of
    // that edge as the origin is from the inner edge's place.
    RectTransform& card = *Owner().Get<RectTransform>();
    // The canvas's scale turns the card's units into metres; the card's own scale is left out, as
    // the tweens change it. With innerEnd 1, innerEdge 0.77 and a width of 1.1, the pivot is 1 -
    // 0.7 = 0.3, which leaves 0.77 metres to the right of the origin.
    const float width = card.Size().x * Owner().Parent()->LocalScale().x;
    card.SetPivot({innerEnd - (width > 0 ? innerEdge / width : 0), 0});
}

void PetSellPrompt::RefreshTexts()
{
    const PetSales::Offer offer = PetSales::OfferFor(action, *collection);
    priceText->text = NumberFormatter::Money(offer.price);
    if (action == SellAction::Inventory) {
        nameText->text = GameLocalization::Get("Inventory pets:") + " " + std::to_string(offer.uids.size());
        actionText->text = GameLocalization::Get("Sell all");
    } else {
        const PetRecord* held = collection->SelectedPet();
        nameText->text = held ? held->Definition->DisplayName() : GameLocalization::Get("No pet selected");
        actionText->text = GameLocalization::Get("Sell selected");
    }
}

void PetSellPrompt::Reset()
{
    // Interrupt sets the scale back to 1, so it must run before the card is shrunk to 0.
    Interrupt();
    keyboardHeld = pointerHeld = waitForRelease = false;
    Owner().SetLocalScale(0);
    canvasGroup->alpha = 0;
}

Tween PetSellPrompt::Appear(float seconds)
{
    // Gives the tweens a fixed start at scale 0 and alpha 0, even when a disappearance was cut
    // short.
    Reset();
    return Tweens::Sequence(*this)
        .Then(Tweens::Scale(Owner(), 1, seconds).Eased(Ease::OutBack))
        .With(Tweens::Fade(*canvasGroup, 1, seconds));
}

Tween PetSellPrompt::Disappear(float seconds)
{
    Interrupt();
    return Tweens::Sequence(*this)
        .Then(Tweens::Scale(Owner(), 0, seconds).Eased(Ease::InBack))
        .With(Tweens::Fade(*canvasGroup, 0, seconds));
}

void PetSellPrompt::Advance(float holdSeconds)
{
    if (acceptsInput && hold.Advance(holdSeconds))
        Complete();
}

void PetSellPrompt::OnPointerDown(const Pointer&)
{
    pointerHeld = true;
    // A press refused here isn't tried again, unlike the key, which is read anew every frame; the
    // pointer has to go down once more.
    TryStartHolding();
}

void PetSellPrompt::ReadKey()
{
    if (!acceptsInput)
        return;
    keyboardHeld = Input::IsHeld(action == SellAction::Inventory ? Key::F : Key::E);
    if (keyboardHeld)
        TryStartHolding();
    else
        LetGo();
}

void PetSellPrompt::TryStartHolding()
{
    // The key calls this in every frame it is down, so a hold under way must be left alone.
    // waitForRelease stops one long press from selling twice, and the feedback of the last sale
    // has to end first.
    if (!acceptsInput || hold.IsHolding() || waitForRelease || feedbackTween.IsAlive() || !HasSomethingToSell())
        return;
    hold.StopDraining();
    hold.Press();
}

bool PetSellPrompt::HasSomethingToSell() const
{
    return !PetSales::OfferFor(action, *collection).uids.empty();
}

void PetSellPrompt::ReleasePointer()
{
    pointerHeld = false;
    LetGo();
}

void PetSellPrompt::LetGo()
{
    // ReadKey calls this whenever the key is up, so the pointer's flag is what keeps a press by
    // pointer going. Changing from one to the other without a gap doesn't count as letting go.
    if (keyboardHeld || pointerHeld)
        return;
    waitForRelease = false;
    hold.Release(*this, DrainSeconds);
}

void PetSellPrompt::Interrupt()
{
    acceptsInput = false;
    hold.Freeze();
    hold.Empty();
    feedbackTween.Kill();
    // A punch or shake that is killed midway can leave the card shifted or stretched, so both are
    // put back to rest.
    Owner().SetLocalPosition({});
    Owner().SetLocalScale(1);
}

void PetSellPrompt::Complete()
{
    // Set after a refused sale too, so the bar can't fill again until key and pointer are both up.
    waitForRelease = true;
    hold.Empty();
    if (PetSales::Sell(action, *collection))
        feedbackTween = Tweens::PunchScale(Owner(), Vec3(0.05f), FeedbackSeconds, {.vibrato = 5, .elasticity = 0.7f});
    else
        feedbackTween = Tweens::ShakePosition(Owner(), Vec3(0.3f), FeedbackSeconds, {.vibrato = 12, .randomness = 75});
}
