#pragma once

#include "engine/core/component.hpp"
#include "services/effects/pop_up.hpp"

class Button;

/// A window with nothing to it but an open and a close button. It starts closed, so it sits outside that window.
class ShopPanel : public Component {
public:
    Ref<Button> _openButton;
    Ref<Button> _closeButton;
    Ref<Object> _panel;
    float _animationDuration = 0.3f;
    Ease _openEase = Ease::OutBack;
    Ease _closeEase = Ease::InBack;

    void Open();
    void Close();

private:
    void Begin() override;
    void OnDestroyed() override;

    PopUp popUp;
};
