/*
 * Two optional buttons drive one PopUp, so a close takes over from an opening still under way.
 */
#include "services/effects/shop_panel.hpp"

#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"

void ShopPanel::Open()
{
    popUp.Open(*_panel, _animationDuration, _openEase);
}

void ShopPanel::Close()
{
    popUp.Close(*_panel, _animationDuration, _closeEase);
}

void ShopPanel::Begin()
{
    popUp.CloseAtOnce(*_panel);
    if (_openButton)
        _openButton->Clicked.Subscribe(*this, &ShopPanel::Open);
    if (_closeButton)
        _closeButton->Clicked.Subscribe(*this, &ShopPanel::Close);
}

void ShopPanel::OnDestroyed()
{
    // The tween scales `_panel`, another object, which may outlive this component.
    popUp.animation.Kill();
}
