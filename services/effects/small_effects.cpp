/*
 * Small components that share no state: three set themselves up once in Begin, the other two act
 * when called, on a mesh or an audio source.
 */
#include "services/effects/small_effects.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "sdk/tovask_sdk.hpp"

void ButtonScaleAnimation::Begin()
{
    if (Button* button = Owner().Get<Button>())
        button->Clicked.Subscribe(*this, &ButtonScaleAnimation::Pop);
}

void ButtonScaleAnimation::Pop()
{
    // Read only while no pop runs: a click in mid-swell, say at 1.05, would make 1.05 the size to
    // return to.
    if (!pop)
        restingScale = Owner().LocalScale().x;
    pop.Kill();
    pop = Tweens::Sequence(Owner())
              .Then(Tweens::Scale(Owner(), _maxScaleValue, _time))
              .Then(Tweens::Scale(Owner(), restingScale, _time));
}

void GlowRotator::Begin()
{
    // A turn at 180 takes 360 / 180 = 2 seconds. Zero or less leaves the object still.
    if (rotationSpeed > 0)
        Tweens::Turn(Owner(), {0, 0, 360}, 360 / rotationSpeed)
            .Eased(ease)
            .Looped(Tween::Forever, loopType)
            .InRealTime();
}

void UIRainbowTiledScale::ModifyMesh(const Image& image, UiMesh& mesh) const
{
    const Rect rect = image.Rectangle().LocalRect();
    if (image.type != ImageType::Tiled || rect.Width() <= 0 || rect.Height() <= 0)
        return;
    for (UiVertex& vertex : mesh) {
        // A vertex at 25 in a rectangle 100 wide is stored as 2.25; clamping keeps results between
        // 2 and 3.
        const Vec2 across = glm::clamp((vertex.position - rect.min) / rect.Size(), 0.0f, 1.0f) + CoordinateMarker;
        vertex.uv.z = across.x;
        vertex.uv.w = across.y;
    }
}

void MusicControll::ChangeMute()
{
    if (auto* source = Owner().Get<AudioSource>())
        source->SetMuted(!source->IsMuted());
}

void DeviceSprite::Begin()
{
    spriteImage->sprite = TovaskSDK::Device().IsMobile() ? mobileSprite : pcSprite;
}
