/*
 * Wraps the UI builders and strips the game's style from what they return, leaving flat colours
 * and bold text. AddButton puts AddText's words on an AddBox, while AddScrollList restyles a list
 * that is already built.
 */
#include "services/ui/plain_widgets.hpp"

#include "engine/core/scene.hpp"
#include "services/ui/windows.hpp"

namespace PlainUI {

Object* FindMenuCanvas()
{
    const std::vector<Canvas*> canvases = Scene::FindAll<Canvas>(Inactive::Include);
    for (Canvas* canvas : canvases) {
        if (canvas->Owner().Name() == "MenuCanvas")
            return &canvas->Owner();
    }
    return canvases.empty() ? nullptr : &canvases.front()->Owner();
}

Image& AddBox(Object& parent, std::string name, const UI::Placement& placement, Color color)
{
    Image& box = UI::AddRect(parent, std::move(name), placement).Add<Image>();
    box.color = color;
    return box;
}

Text& AddText(Object& parent, std::string name, const UI::Placement& placement, std::string text, float size,
              Vec2 alignment)
{
    Text& label =
        UI::AddText(parent, std::move(name), placement, std::move(text), {.size = size, .alignment = alignment});
    // Clears the outline that UI::AddText gives to white text. Bold goes with it, so it is set
    // again. Shrinking stays: a size of 22 may still go down to about 7.3.
    label.look = {};
    label.look.bold = true;
    return label;
}

UI::ButtonParts AddButton(Object& parent, std::string name, const UI::Placement& placement, Color color,
                          std::string label)
{
    Image& face = AddBox(parent, std::move(name), placement, color);
    Text& text = AddText(face.Owner(), "Text", UI::Fill(), std::move(label), 22, Anchor::Center);
    return {face.Owner().Add<Button>(), face, nullptr, &text};
}

Object& AddScrollList(Object& window, const UI::Placement& placement)
{
    const UI::ScrollParts list = UI::AddScrollList(window, placement, 8);
    // ScrollParts holds references, so a const one still lets the real viewport be changed. The
    // rounded frame goes, and with it the sliced type that it needed.
    list.viewport.sprite = {};
    list.viewport.type = ImageType::Simple;
    list.viewport.color = Colors::Black.WithAlpha(0.2f);
    return list.content;
}

} // namespace PlainUI
