#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "services/ui/palette.hpp"

/// Builders for the interface, in the game's one style. Each makes a child of `parent` and returns what is worth
/// keeping; change any field afterwards. Lengths are units of a screen 1080 high, Y up, on which a thumb wants 100:
/// 1920 across at 16:9 and 1440 at 4:3, the narrowest screen that the interface is laid out for.
///
///     Object& row = UI::AddPanel(list, "Row", UI::Sized({600, 120}), Palette::Card).Owner();
///     UI::AddLabel(row, "Name", UI::Inset({.left = 24, .right = 260}), "Speed", {.alignment = Anchor::Left});
///     buy = UI::AddButton(row, "Buy", UI::Pinned(Anchor::Right, {-12, 0}, {230, 96}), {.icon = "cash"}).button;
namespace UI {

inline constexpr Vec2 ReferenceSize{1440, 1080};
/// The least font size, after shrinking, of a text that a player must read: its capitals are then 13 pixels high on
/// a screen 720 pixels high, and 20 on one 1080 high.
inline constexpr float ReadableFontSize = 26;

/// Where a rectangle lies in its parent. Make one with the functions below.
struct Placement {
    Vec2 anchorMin;
    Vec2 anchorMax;
    Vec2 offsetMin;
    Vec2 offsetMax;
    Vec2 pivot = Anchor::Center;
};

/// Its centre, or another pivot, lies at `position` from the anchor.
Placement At(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot = Anchor::Center);
/// Its own corner or edge lies at `position` from the same corner or edge of the parent. It scales about its centre.
Placement Pinned(Vec2 anchor, Vec2 position, Vec2 size);
/// In the middle, or wherever a layout puts it.
Placement Sized(Vec2 size);
/// Its bottom left and top right corners lie at these offsets from two anchors.
Placement Span(Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin = {}, Vec2 offsetMax = {});
Placement Fill(float inset = 0);
Placement Inset(Padding margins);
/// A band across the parent, this far below its top edge or above its bottom edge.
Placement FromTop(float distance, float height, float sideMargin = 0);
Placement FromBottom(float distance, float height, float sideMargin = 0);

/// Lays a rectangle out anew.
void Place(RectTransform& rect, const Placement& placement);
/// Where a rectangle lies now.
Placement PlacementOf(const RectTransform& rect);
/// Moves an object to `narrow` while its screen is less than `narrowerThan` units across, as at 4:3, and back to
/// where it is now on a wider one. Called again, with a smaller width each time, it gives a place for a still narrower
/// screen.
void OnNarrowScreen(Object& object, float narrowerThan, const Placement& narrow);
/// Moves it to `placement`, at `scale`, on a narrow screen played by touch, and keeps it where it is now otherwise. If
/// it already has a place on a narrow screen, this takes that one's place when played by touch, under its width.
void OnNarrowTouchScreen(Object& object, float narrowerThan, const Placement& placement, float scale = 1);

/// A root canvas that shows at least the reference area.
Object& AddScreen(std::string name, int sortOrder = 0);
/// An empty rectangle.
Object& AddRect(Object& parent, std::string name, const Placement& placement);

/// Rounded and outlined; it stops the pointer.
Image& AddPanel(Object& parent, std::string name, const Placement& placement, Color color = Palette::Window);
/// Any stretchable frame of content/sprites/frames.json, tinted. The pointer passes through.
Image& AddPlate(Object& parent, std::string name, const Placement& placement, Color color = Palette::Shade,
                std::string frame = "rounded");
/// Keeps its proportions. The pointer passes through.
Image& AddIcon(Object& parent, std::string name, const Placement& placement, Sprite sprite = {});
/// A progress bar. Returns the filled image, which starts empty.
Image& AddBar(Object& parent, std::string name, const Placement& placement, Color color = Palette::Green);

/// Text is bold and outlined, and shrinks from `size` until it fits its rectangle.
struct TextStyle {
    float size = 40;
    Color color = Colors::White;
    Vec2 alignment = Anchor::Center;
    bool wrap = false;
};

/// For what code writes: numbers, names, anything composed.
Text& AddText(Object& parent, std::string name, const Placement& placement, std::string text = {},
              const TextStyle& style = {});
/// A fixed text that follows the language.
Text& AddLabel(Object& parent, std::string name, const Placement& placement, std::string english,
               const TextStyle& style = {});

struct ButtonStyle {
    Color color = Palette::Green;
    /// A sprite's name. It stands left of the words, or alone in the middle.
    std::string icon{};
    /// Follows the language.
    std::string label{};
    /// In place of `label`, for words that code writes. Give a first value, such as "$0".
    std::string text{};
    float fontSize = 40;
};

struct ButtonParts {
    Button& button;
    /// On the button's own object; its colour is the button's.
    Image& face;
    /// The children "Icon" and "Text", where the style asks for them.
    Image* icon;
    Text* text;

    Object& Owner() const { return button.Owner(); }
};

ButtonParts AddButton(Object& parent, std::string name, const Placement& placement, const ButtonStyle& style);
/// A button of the main screen: a large icon over a caption as small as can still be read, or an icon alone. The
/// captions of the menu buttons on one parent read at one size, through a TextGroup on the parent. A caption in the
/// longest language wants some 165 units across.
ButtonParts AddMenuButton(Object& parent, std::string name, const Placement& placement, const ButtonStyle& style);

struct SlotParts {
    Button& button;
    Image& background;
    Image& icon;
    /// The frame of the selected slot; starts switched off.
    Object& highlight;

    Object& Owner() const { return button.Owner(); }
};

/// A cell of a hotbar or a backpack.
SlotParts AddSlot(Object& parent, std::string name, const Placement& placement, Color color = Palette::Slot);

/// A key cap; switched off on a mobile device. Returns the cap's text, which is a child of the cap.
Text& AddKeyHint(Object& parent, std::string key,
                 const Placement& placement = At(Anchor::TopLeft, {12, -10}, {42, 42}));
/// A pulsing red "!" on the top right corner; starts switched off.
Object& AddBadge(Object& parent, std::string name);

enum class Pointing { Down, Up, Right };

/// A bobbing finger that points at the parent from above, from below or from its left; starts switched off.
Object& AddFinger(Object& parent, std::string name = "Finger", Pointing pointing = Pointing::Down);

} // namespace UI
