#pragma once

#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"

/// Makes the button on its object swell and shrink back when clicked.
class ButtonScaleAnimation : public Component {
public:
    float _maxScaleValue = 1.12f;
    /// Seconds each way.
    float _time = 0.08f;

private:
    void Begin() override;
    void Pop();

    Tween pop;
    float restingScale = 1;
};

/// Turns its object about Z for ever, also while the game is paused.
class GlowRotator : public Component {
public:
    /// Degrees a second.
    float rotationSpeed = 180;
    Ease ease = Ease::Linear;
    LoopType loopType = LoopType::Restart;

private:
    void Begin() override;
};

/// Tells the rainbow material where each vertex of a tiled image lies across the whole image.
class UIRainbowTiledScale : public MeshEffect {
public:
    /// Added to the coordinates, so that the material can tell that they are there.
    static constexpr float CoordinateMarker = 2;

    void ModifyMesh(const Image& image, UiMesh& mesh) const override;
};

/// For the button that mutes the audio source on this object.
class MusicControll : public Component {
public:
    void ChangeMute();
};

/// Picks an image's picture by the kind of device, once.
class DeviceSprite : public Component {
public:
    Ref<Image> spriteImage;
    Sprite mobileSprite;
    Sprite pcSprite;

private:
    void Begin() override;
};
