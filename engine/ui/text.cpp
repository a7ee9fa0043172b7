#include "engine/ui/text.hpp"

#include "engine/ui/font.hpp"
#include "engine/ui/painter.hpp"

const TextLayout& Text::CachedLayout::For(const std::string& newText, const TextFormat& newFormat)
{
    if (newText != text || newFormat != format) {
        text = newText;
        format = newFormat;
        layout.Set(text, format);
    }
    return layout;
}

const TextLayout& Text::Layout() const
{
    const TextLook::Reach ink = look.InkReach();
    return shown.For(text, {Rectangle().Size(), fontSize, shrinkToFit ? minFontSize : fontSize, lineSpacing, alignment,
                            wrap, ink.up, ink.down});
}

Vec2 Text::PreferredSize() const
{
    const Vec2 box(wrap ? Rectangle().Size().x : 0, 0);
    return preferred.For(text, {box, fontSize, fontSize, lineSpacing, alignment, wrap}).size;
}

Rect Text::InkRect() const
{
    const Rect ink = Painter::InkExtent(Layout(), look);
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
