#pragma once

#include "engine/core/object.hpp"

class DeviceSprite;
class HoldPrompt;
class Image;
class Text;

/// The look of a hold prompt: a low card on a world canvas that is drawn over everything and faces the camera, and
/// grows where the camera is far, so that it reads as well as the screen's interface. It is as wide and as tall as its
/// lines need, within bounds. A part that is missing is null.
struct PromptCard {
    /// From the canvas's origin up to the middle of a card of the least height: enough to clear a player who stands
    /// beside the origin. A taller card grows upward.
    static constexpr float LiftInMetres = 2.4f;
    /// Between two cards side by side.
    static constexpr float GapInMetres = 0.1f;

    /// The card itself, a child of the canvas.
    Object* root = nullptr;
    Text* nameText = nullptr;
    Text* actionText = nullptr;
    /// Starts switched off.
    Text* valueText = nullptr;
    Image* fillImage = nullptr;
    DeviceSprite* keyIcon = nullptr;

    /// Makes a canvas with a card that shows the sprite `keySprite` on desktop, over the canvas's origin, or with
    /// `side` 1 or -1, to the right or left of it and half a gap away, to stand beside a card over the same point.
    static PromptCard Build(std::string canvasName, std::string keySprite, float side = 0);
    /// The parts of a card, or of a copy of one.
    static PromptCard Find(Object& root);

    /// Where the prompt's component belongs.
    Object& CanvasObject() const { return *root->Parent(); }
    void WireTo(HoldPrompt& prompt) const;
    /// Gives the name the lines that it takes, up to three, and returns the size that the card's lines then need,
    /// within the card's bounds. Call it when a text has changed; the card must have its name and action.
    Vec2 FitLines() const;
    /// Grows it upward from its bottom edge, and sideways from the point it stands at.
    void SetSize(Vec2 size) const;
};
