/*
 * Counts presses, so that several pointers can hold one button, and checks again for permission
 * when a click arrives.
 */
#include "engine/ui/button.hpp"

#include "engine/ui/canvas.hpp"

bool Button::IsInteractable() const
{
    return interactable && CanvasGroup::AllowsInteraction(Owner());
}

void Button::Click()
{
    if (IsActiveAndEnabled() && IsInteractable())
        Clicked.Raise();
}

void Button::OnPointerDown(const Pointer&)
{
    if (IsInteractable())
        ++pressCount;
    pointerLeft = false;
}
