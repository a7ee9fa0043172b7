#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

#include <string>

// For the parts of a view that the scene may leave out: each of these does nothing when given null.

void SetText(Text* label, std::string text);
void SetInteractable(Button* button, bool interactable);
void SetShown(Object* object, bool shown);
/// Switches the component's whole object.
void SetShown(Component* component, bool shown);

/// The handler is a member function of the owner, or anything callable.
template <typename Owner, typename Handler>
void OnClick(Button* button, Owner& owner, Handler handler)
{
    if (button)
        button->Clicked.Subscribe(owner, std::move(handler));
}
