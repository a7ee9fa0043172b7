#pragma once

#include "engine/core/single_instance.hpp"
#include "services/effects/pop_up.hpp"

class Button;
class Image;
class Text;
struct MubbleData;

/// Offers a creature that a wave took back for an ad. The offer stands until it is closed or the creature is really in
/// the hands, and is not saved. Every part is optional.
class MubbleRecoveryPanel : public Component, public SingleInstance<MubbleRecoveryPanel> {
public:
    Ref<Object> panelRoot;
    Ref<Image> mubbleIcon;
    Ref<Image> rarityGlow;
    Ref<Text> incomeText;
    Ref<Button> restoreButton;
    Ref<Button> closeButton;
    /// Seconds of real time.
    float animDuration = 0.3f;

    /// Replaces any earlier offer. Null is ignored.
    void Show(const MubbleData* data);
    void Close();
    /// Null while closed.
    const MubbleData* OfferedMubble() const { return savedMubble; }

    void OnRestoreClicked();
    void OnCloseClicked() { Close(); }
    void RefreshLocalization();

private:
    void Wake() override;
    void Tick() override;

    const MubbleData* savedMubble = nullptr;
    PopUp popUp{.realTime = true};
};
