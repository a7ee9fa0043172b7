#pragma once

#include "engine/ui/graphic.hpp"
#include "engine/ui/text_layout.hpp"
#include "engine/ui/text_look.hpp"

#include <string>
#include <vector>

class TextGroup;

/// A label, sharp at any size. Its text is UTF-8 and may hold line breaks and these tags: `<color=#RRGGBB>` up to
/// `</color>`, and `<pos=82%>`, which goes on at that share of the width. Anything else in brackets is shown as it is.
class Text final : public Graphic {
public:
    std::string text;
    /// The height of an em in canvas units. A line takes 1.15 of it.
    float fontSize = 24;
    /// One of the `Anchor` points.
    Vec2 alignment = Anchor::Center;
    /// Breaks lines between words at the rectangle's width.
    bool wrap = false;
    /// Goes down from `fontSize` as far as `minFontSize` until the text fits the rectangle.
    bool shrinkToFit = false;
    float minFontSize = 10;
    float lineSpacing = 1;
    TextLook look;
    /// Like labels beside this one, which take one size with it. A label joins its group when it wakes, and so does
    /// each copy of it.
    Ref<TextGroup> group;

    Text() { pointerTarget = false; }

    /// The text as it stands in its rectangle now. It is set anew only when something has changed.
    const TextLayout& Layout() const;
    /// Whether it spills out of its rectangle, even after shrinking.
    bool Overflows() const { return Layout().overflows; }
    /// The room it wants at the full font size; a wrapping text keeps to its present width.
    Vec2 PreferredSize() const;
    /// Where its letters and their outlines are painted, in its local space: what must stay inside a button.
    Rect InkRect() const;
    /// False too while it has nothing but blanks.
    bool IsShown() const override;
    /// The height in which one line of it, centred, keeps `fontSize`, whichever letters it has.
    float SingleLineRoom() const;
    /// The share of `fontSize` it would shrink to by itself, in no group.
    float OwnFit() const;

    /// The characters of a text that the font cannot draw, as UTF-8.
    static std::string MissingGlyphs(std::string_view text);

private:
    struct CachedLayout {
        std::string text;
        TextFormat format;
        TextLayout layout;

        const TextLayout& For(const std::string& newText, const TextFormat& newFormat);
    };

    void Paint(Painter& painter, const Rect& rect) const override;

    void Wake() override;
    TextFormat FormatAt(float size) const;

    mutable CachedLayout shown;
    mutable CachedLayout preferred;
    mutable CachedLayout alone;
};

/// Labels that stand side by side as like ones, such as the buttons of a row or the names of a list: all are set at
/// the same share of their font size, the least to which one of them has to shrink, so that none reads smaller than
/// its neighbours.
class TextGroup final : public Component {
public:
    static constexpr int ExecutionOrder = EngineExecutionOrder;

    /// Also sets the label's `group`. Adding a label twice adds it once.
    void Add(Text& label);
    float Share() const;

private:
    std::vector<Ref<Text>> labels;
};
