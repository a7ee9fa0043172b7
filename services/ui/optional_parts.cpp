/*
 * Sets the text, state or visibility of view parts that may be absent, testing the pointer first
 * so that callers need not.
 */
#include "services/ui/optional_parts.hpp"

void SetText(Text* label, std::string text)
{
    if (label)
        label->text = std::move(text);
}

void SetInteractable(Button* button, bool interactable)
{
    if (button)
        button->interactable = interactable;
}

void SetShown(Object* object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

void SetShown(Component* component, bool shown)
{
    if (component)
        component->Owner().SetActive(shown);
}
