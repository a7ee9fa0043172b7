#include "engine/ui/text_layout.hpp"

#include "engine/core/per_run.hpp"
#include "engine/ui/font.hpp"

#include <charconv>

namespace {

constexpr float LineHeight = 1.15f;
/// Canvas units by which a text may pass its box and still count as fitting.
constexpr float FitTolerance = 0.01f;

struct Token {
    enum Kind { Letter, Blank, LineBreak, Jump };

    Kind kind = Letter;
    const Glyph* glyph = nullptr;
    std::optional<Color> color{};
    /// Where a jump goes, as a share of the width.
    float share = 0;
};

/// Kept between layouts for its memory.
class Typesetter {
public:
    void Parse(std::string_view markup);
    void Set(const TextFormat& format, float fontSize, TextLayout& layout) const;

private:
    bool ParseTag(std::string_view tag);
    /// In ems, of the blanks at this token and the word after them.
    float WidthOfNextWord(std::size_t first) const;

    std::vector<Token> tokens;
    std::vector<Color> colors;
};

void Typesetter::Parse(std::string_view markup)
{
    tokens.clear();
    colors.clear();
    Font& font = Font::Get();
    while (!markup.empty()) {
        if (markup.front() == '<') {
            const std::size_t end = markup.find('>');
            if (end != std::string_view::npos && ParseTag(markup.substr(1, end - 1))) {
                markup.remove_prefix(end + 1);
                continue;
            }
        }
        const char32_t character = TakeCharacter(markup);
        if (character == '\n')
            tokens.push_back({Token::LineBreak});
        else if (character == ' ' || character == '\t')
            tokens.push_back({Token::Blank, &font.GlyphOf(' ')});
        else if (character > ' ')
            tokens.push_back({Token::Letter, &font.GlyphOf(character),
                              colors.empty() ? std::nullopt : std::optional(colors.back())});
    }
}

bool Typesetter::ParseTag(std::string_view tag)
{
    if (tag == "/color") {
        if (!colors.empty())
            colors.pop_back();
        return true;
    }
    const std::string_view value = tag.substr(tag.find('=') + 1);
    if (tag.starts_with("color=")) {
        const std::optional<Color> color = Color::Parse(value);
        if (color)
            colors.push_back(*color);
        return color.has_value();
    }
    if (tag.starts_with("pos=") && tag.ends_with('%')) {
        int percent = 0;
        const char* last = &value.back();
        const auto [end, error] = std::from_chars(value.data(), last, percent);
        if (error != std::errc() || end != last)
            return false;
        tokens.push_back({.kind = Token::Jump, .share = static_cast<float>(percent) / 100});
        return true;
    }
    return false;
}

float Typesetter::WidthOfNextWord(std::size_t first) const
{
    float width = 0;
    for (const Token::Kind kind : {Token::Blank, Token::Letter}) {
        for (; first < tokens.size() && tokens[first].kind == kind; ++first)
            width += tokens[first].glyph->advance;
    }
    return width;
}

void Typesetter::Set(const TextFormat& format, float fontSize, TextLayout& layout) const
{
    layout.glyphs.clear();
    layout.fontSize = fontSize;
    layout.size = {};
    layout.lineCount = 0;
    layout.overflows = false;
    if (tokens.empty())
        return;

    const float linePitch = fontSize * LineHeight * format.lineSpacing;
    std::size_t lineStart = 0;
    float x = 0;
    float lineWidth = 0;
    const auto endLine = [&] {
        const Vec2 shift((format.box.x - lineWidth) * format.alignment.x,
                         -linePitch * static_cast<float>(layout.lineCount++));
        for (; lineStart < layout.glyphs.size(); ++lineStart)
            layout.glyphs[lineStart].origin += shift;
        layout.size.x = std::max(layout.size.x, lineWidth);
        x = lineWidth = 0;
    };

    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        switch (token.kind) {
        case Token::Letter:
            if (!token.glyph->shape.IsEmpty())
                layout.glyphs.push_back({token.glyph, {x, 0}, token.color});
            x += token.glyph->advance * fontSize;
            lineWidth = std::max(lineWidth, x);
            break;
        case Token::Blank:
            if (format.wrap && lineWidth > 0 && x + WidthOfNextWord(i) * fontSize > format.box.x + FitTolerance) {
                while (i + 1 < tokens.size() && tokens[i + 1].kind == Token::Blank)
                    ++i;
                if (i + 1 < tokens.size() && tokens[i + 1].kind == Token::Letter)
                    endLine();
            } else {
                x += token.glyph->advance * fontSize;
            }
            break;
        case Token::LineBreak: endLine(); break;
        case Token::Jump:
            x = token.share * format.box.x;
            layout.overflows |= lineWidth > x;
            break;
        }
    }
    endLine();

    // Capitals sit in the middle of their line, which is what looks centred on a button.
    layout.size.y = fontSize * LineHeight + linePitch * static_cast<float>(layout.lineCount - 1);
    const float top = layout.size.y + (format.box.y - layout.size.y) * format.alignment.y;
    const float firstBaseline = top - fontSize * (LineHeight + Font::Get().CapitalHeight()) / 2;
    for (PlacedGlyph& placed : layout.glyphs)
        placed.origin.y += firstBaseline;
    layout.overflows |= layout.size.x > format.box.x + FitTolerance || layout.size.y > format.box.y + FitTolerance;
    // The edge that the text is aligned to holds its line; only ink that crosses another counts.
    const bool topCounts = format.alignment.y < 1;
    const bool bottomCounts = format.alignment.y > 0;
    for (const PlacedGlyph& placed : layout.glyphs) {
        const Rect& shape = placed.glyph->shape.Extent();
        layout.overflows |=
            (topCounts && placed.origin.y + (shape.max.y + format.inkUp) * fontSize > format.box.y + FitTolerance) ||
            (bottomCounts && placed.origin.y + (shape.min.y - format.inkDown) * fontSize < -FitTolerance);
    }
}

} // namespace

void TextLayout::Set(std::string_view markup, const TextFormat& format)
{
    auto& typesetter = PerRun<Typesetter>();
    typesetter.Parse(markup);
    typesetter.Set(format, format.fontSize, *this);
    if (!overflows || format.minFontSize >= format.fontSize)
        return;

    float fits = format.minFontSize;
    float tooLarge = format.fontSize;
    for (int halving = 0; halving < 7; ++halving) {
        const float middle = (fits + tooLarge) / 2;
        typesetter.Set(format, middle, *this);
        (overflows ? tooLarge : fits) = middle;
    }
    typesetter.Set(format, fits, *this);
}
