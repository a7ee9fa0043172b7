#pragma once

#include "engine/core/object.hpp"

class DeviceSprite;
class HoldPrompt;
class Image;
class Text;

/// The look of a hold prompt: a low card on a world canvas that is drawn over everything and faces the camera.
/// A part that is missing is null.
struct PromptCard {
    static constexpr float WidthInMetres = 2.8f;
    /// From the canvas's origin up to the card's middle: enough to clear a player who stands beside the origin.
    static constexpr float LiftInMetres = 2.4f;

    /// The card itself, a child of the canvas.
    Object* root = nullptr;
    Text* nameText = nullptr;
    Text* actionText = nullptr;
    /// Starts switched off.
    Text* valueText = nullptr;
    Image* fillImage = nullptr;
    DeviceSprite* keyIcon = nullptr;

    /// Makes a canvas with a card that shows the sprite `keySprite` on desktop, `metresRight` of the canvas's origin.
    static PromptCard Build(std::string canvasName, std::string keySprite, float metresRight = 0);
    /// The parts of a card, or of a copy of one.
    static PromptCard Find(Object& root);

    /// Where the prompt's component belongs.
    Object& CanvasObject() const { return *root->Parent(); }
    void WireTo(HoldPrompt& prompt) const;
};
