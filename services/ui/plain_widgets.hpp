#pragma once

#include "services/ui/widgets.hpp"

/// Builders for the stand-in windows that code puts up when a scene has none of its own. They use no sprite, so they
/// work whatever the content holds.
namespace PlainUI {

/// The canvas named "MenuCanvas", else any, inactive ones included; null in a scene without one.
Object* FindMenuCanvas();

Image& AddBox(Object& parent, std::string name, const UI::Placement& placement, Color color);
/// White and bold.
Text& AddText(Object& parent, std::string name, const UI::Placement& placement, std::string text, float size,
              Vec2 alignment = Anchor::Left);
/// Its label is the child "Text".
UI::ButtonParts AddButton(Object& parent, std::string name, const UI::Placement& placement, Color color,
                          std::string label);
/// Makes `window` a vertical scroll view with a "Viewport" at `placement`. Returns the list's "Content".
Object& AddScrollList(Object& window, const UI::Placement& placement);

} // namespace PlainUI
