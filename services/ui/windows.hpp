#pragma once

#include "engine/ui/layout.hpp"
#include "engine/ui/scroll_view.hpp"
#include "services/ui/menu_window.hpp"
#include "services/ui/widgets.hpp"

/// Builders for windows, and for the lists inside them.
namespace UI {

/// The sort order of a screen that covers the whole game, as the platform's own dialogs do.
inline constexpr int SystemDialogOrder = 1000;

struct WindowStyle {
    /// Follows the language.
    std::string title{};
    /// A sprite's name, shown left of the title.
    std::string icon{};
    Color accent = Palette::Blue;
    /// The name of the close button's object; empty for a window without one.
    std::string closeName = "Close";
    /// Whether the window is one of the menus (see MenuWindow), rather than a dialog over them.
    bool isMenu = true;
};

struct WindowParts {
    Object& root;
    Text& title;
    Button* close;
    MenuWindow& menu;
    /// The room under the title band: the window less 64 across and 164 down.
    Object& body;
};

/// The group of the two backpacks, which are open side by side.
inline constexpr int BackpacksGroup = 1;

/// The close button, a square this wide whose middle is this far from the window's top right corner.
inline constexpr float CloseButtonSide = 108;
inline constexpr Vec2 CloseButtonAt{-50, -46};

/// A panel with a coloured title band and a close button.
WindowParts AddWindow(Object& parent, std::string name, const Placement& placement, const WindowStyle& style);
/// Darkens the whole parent and stops the pointer. Put a modal window inside it.
Object& AddDimmer(Object& parent, std::string name);

/// Children keep their own sizes and gather at `alignment`.
Object& AddRow(Object& parent, std::string name, const Placement& placement, float spacing,
               Vec2 alignment = Anchor::Center);
Object& AddColumn(Object& parent, std::string name, const Placement& placement, float spacing,
                  Vec2 alignment = Anchor::Top);
/// As many columns as fit, centred.
Object& AddGrid(Object& parent, std::string name, const Placement& placement, Vec2 cellSize, float spacing);

struct ScrollParts {
    ScrollView& view;
    Image& viewport;
    /// The parent of the items.
    Object& content;
};

/// These make `owner` a vertical scroll view, with a sunken "Viewport" at `placement` and a "Content" in that. A list's
/// rows are stretched across it and are as high as their LayoutElement asks, or else as they are.
ScrollParts AddScrollList(Object& owner, const Placement& placement = Fill(), float spacing = 8);
ScrollParts AddScrollGrid(Object& owner, const Placement& placement, Vec2 cellSize, float spacing = 12);

} // namespace UI
