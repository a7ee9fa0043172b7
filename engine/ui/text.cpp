/*
 * Sets a label's text through three caches, one each for showing, measuring and finding its own
 * fit, so that these uses do not evict one another. A grouped label is shown at its font size
 * times the group's share, the least of its labels' own fits. Finding a fit ignores the group,
 * which keeps the two from calling each other without end.
 */
#include "engine/ui/text.hpp"

#include "engine/ui/font.hpp"
#include "engine/ui/painter.hpp"

#include <algorithm>

const TextLayout& Text::CachedLayout::For(const std::string& newText, const TextFormat& newFormat)
{
    // The format holds the rectangle's size, so resizing also sets the text anew.
    if (newText != text || newFormat != format) {
        text = newText;
        format = newFormat;
        layout.Set(text, format);
    }
    return layout;
}

void Text::Wake()
{
    Graphic::Wake();
    if (group)
        group->Add(*this);
}

TextFormat Text::FormatAt(float size) const
{
    const TextLook::Reach ink = look.InkReach();
    // A group's share can push the size below the minimum; the floor then follows it, so a size of
    // 8 with a minimum of 10 is set at 8.
    return {Rectangle().Size(), size,      shrinkToFit ? std::min(minFontSize, size) : size,
            lineSpacing,        alignment, wrap,
            ink.side,           ink.up,    ink.down};
}

const TextLayout& Text::Layout() const
{
    return shown.For(text, FormatAt(group ? fontSize * group->Share() : fontSize));
}

float Text::SingleLineRoom() const
{
    const TextLook::Reach ink = look.InkReach();
    return ::SingleLineRoom(fontSize, ink.up, ink.down);
}

float Text::OwnFit() const
{
    // A 24 that shrinks to 18 gives 0.75. A font size of zero counts as fitting, which avoids
    // dividing by it.
    return fontSize > 0 ? alone.For(text, FormatAt(fontSize)).fontSize / fontSize : 1;
}

Vec2 Text::PreferredSize() const
{
    const Vec2 box(wrap ? Rectangle().Size().x : 0, 0);
    const TextLook::Reach ink = look.InkReach();
    // Passing the font size as both limits rules out shrinking.
    return preferred.For(text, {box, fontSize, fontSize, lineSpacing, alignment, wrap, ink.side, ink.up, ink.down})
        .size;
}

Rect Text::InkRect() const
{
    const Rect ink = Painter::InkExtent(Layout(), look);
    // Layout positions count from the rectangle's lower corner, local space from its pivot.
    const Vec2 origin = Rectangle().LocalRect().min;
    return {ink.min + origin, ink.max + origin};
}

bool Text::IsShown() const
{
    return Graphic::IsShown() && !Layout().glyphs.empty();
}

std::string Text::MissingGlyphs(std::string_view text)
{
    std::string missing;
    while (!text.empty()) {
        const char* start = text.data();
        // Takes the character off the front of the text, so the bytes from start to the new front
        // are exactly that character. Control characters such as line breaks are not reported.
        const char32_t character = TakeCharacter(text);
        if (character >= ' ' && Font::Get().GlyphOf(character).isMissing)
            missing.append(start, text.data());
    }
    return missing;
}

void Text::Paint(Painter& painter, const Rect& rect) const
{
    painter.PaintText(Layout(), rect.min, color, look);
}

void TextGroup::Add(Text& label)
{
    if (std::ranges::find(labels, &label, &Ref<Text>::Get) == labels.end())
        labels.emplace_back(label);
    label.group = *this;
}

float TextGroup::Share() const
{
    float share = 1;
    for (const Ref<Text>& label : labels) {
        if (label)
            share = std::min(share, label->OwnFit());
    }
    return share;
}
