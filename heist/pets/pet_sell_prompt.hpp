#pragma once

#include "engine/core/component.hpp"
#include "engine/ui/pointer.hpp"
#include "engine/ui/sprite.hpp"
#include "heist/pets/pet_sales.hpp"
#include "services/interaction/hold_fill.hpp"

class CanvasGroup;
class Data;
class Text;

struct PetSellPromptAssets {
    static constexpr std::string_view AssetName = "PetSellPromptAssets";

    Sprite fKeySprite;

    static PetSellPromptAssets Read(const Data& data);
};

/// One of the sell zone's two prompts: a copy of the main prompt's card that sells when it is held to the end, with the
/// pointer or its key. A sale must be let go of before the next can start.
class PetSellPrompt : public Component, public IPressHandler {
public:
    /// Makes the card, on a canvas of its own that is like `sharedCanvas`, `localX` metres beside the parent's origin.
    /// The card's edge toward the origin stands `innerEdgeX` metres beside it, and the card reaches away from there.
    /// Null when the card lacks a label or its bar.
    static PetSellPrompt* Create(Object& parent, const Object& sharedCanvas, const Object& sharedCard, float localX,
                                 float innerEdgeX, PetSales::SellAction action, PetCollection& collection);

    void RefreshTexts();
    /// Keeps the card's inner edge at its place, once the card has a new size.
    void KeepInnerEdge();
    /// Unseen, with nothing held.
    void Reset();
    /// Scale and fade, for the zone to put on its timeline. Both end any hold, and no other starts before
    /// `AcceptInput`.
    Tween Appear(float seconds);
    Tween Disappear(float seconds);
    void AcceptInput() { acceptsInput = true; }
    /// The two steps of a frame.
    void ReadKey();
    void Advance(float holdSeconds);

private:
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer&) override { ReleasePointer(); }
    void OnPointerExit(const Pointer&) override { ReleasePointer(); }

    bool HasSomethingToSell() const;
    void TryStartHolding();
    void ReleasePointer();
    void LetGo();
    void Interrupt();
    void Complete();

    PetSales::SellAction action = PetSales::SellAction::Selected;
    /// Metres from the canvas's origin to the card's edge toward the other prompt.
    float innerEdge = 0;
    /// That edge's end of the card, as a share of its width: the right end for the left prompt.
    float innerEnd = 0;
    Ref<PetCollection> collection;
    Ref<CanvasGroup> canvasGroup;
    Ref<Text> nameText;
    Ref<Text> actionText;
    Ref<Text> priceText;
    HoldFill hold;
    Tween feedbackTween;
    bool acceptsInput = false;
    bool keyboardHeld = false;
    bool pointerHeld = false;
    bool waitForRelease = false;
};
