#include "engine/ui/text_layout.hpp"

#include "engine/core/per_run.hpp"
#include "engine/ui/font.hpp"

#include <algorithm>
#include <charconv>

namespace {

constexpr float LineHeight = 1.15f;
/// Canvas units by which a text may pass its box and still count as fitting.
constexpr float FitTolerance = 0.01f;
/// In ems: what is left at the least between the painted letters of one line and those of the next.
constexpr float LineGap = 0.04f;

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
    void Set(const TextFormat& format, float fontSize, TextLayout& layout);

private:
    bool ParseTag(std::string_view tag);
    /// In ems, of the blanks at this token and the word after them.
    float WidthOfNextWord(std::size_t first) const;

    /// In ems from the baseline, but for `depth`.
    struct Line {
        std::size_t first = 0;
        float top = 0;
        float bottom = 0;
        /// How far its baseline lies below the first line's, in canvas units.
        float depth = 0;
    };

    std::vector<Token> tokens;
    std::vector<Color> colors;
    std::vector<Line> lines;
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

void Typesetter::Set(const TextFormat& format, float fontSize, TextLayout& layout)
{
    layout.glyphs.clear();
    layout.fontSize = fontSize;
    layout.size = {};
    layout.lineCount = 0;
    layout.overflows = false;
    lines.clear();
    if (tokens.empty())
        return;

    // A line ends where the painted letters of the next word would pass the box, as that is where it overflows.
    const float room = format.box.x - 2 * format.inkSide * fontSize + FitTolerance;
    std::size_t lineStart = 0;
    float x = 0;
    float lineWidth = 0;
    const auto endLine = [&] {
        Line line{.first = lineStart};
        const float shift = (format.box.x - lineWidth) * format.alignment.x;
        for (; lineStart < layout.glyphs.size(); ++lineStart) {
            PlacedGlyph& placed = layout.glyphs[lineStart];
            placed.origin.x += shift;
            const Rect& shape = placed.glyph->shape.Extent();
            line.top = std::max(line.top, shape.max.y);
            line.bottom = std::min(line.bottom, shape.min.y);
        }
        lines.push_back(line);
        ++layout.lineCount;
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
            if (format.wrap && lineWidth > 0 && x + WidthOfNextWord(i) * fontSize > room) {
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

    // Each line goes down by the spacing, or further where the painted letters of two lines would touch: accents
    // over a capital under a descender.
    const float spacing = LineHeight * format.lineSpacing;
    float depth = 0;
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const float inkBetween = lines[line - 1].bottom - format.inkDown - lines[line].top - format.inkUp - LineGap;
        depth += std::max(spacing, -inkBetween) * fontSize;
        lines[line].depth = depth;
    }

    // Capitals sit in the middle of their line, which is what looks centred on a button.
    layout.size.y = fontSize * LineHeight + depth;
    const float top = layout.size.y + (format.box.y - layout.size.y) * format.alignment.y;
    const float firstBaseline = top - fontSize * (LineHeight + Font::Get().CapitalHeight()) / 2;
    for (const Line& line : lines) {
        const std::size_t end = &line == &lines.back() ? layout.glyphs.size() : (&line + 1)->first;
        for (std::size_t glyph = line.first; glyph < end; ++glyph)
            layout.glyphs[glyph].origin.y += firstBaseline - line.depth;
    }

    // Whether a text fits depends on how long it is, not on which letters it has: its lines are taken to reach as far
    // as any letter could. The edge that the text is aligned to holds its line; only ink that crosses another counts.
    const Font::LineReach& reach = Font::Get().Reach();
    const float inkWidth = layout.size.x + 2 * format.inkSide * fontSize;
    const float inkTop = firstBaseline + (reach.top + format.inkUp) * fontSize;
    const float inkBottom = firstBaseline - depth + (reach.bottom - format.inkDown) * fontSize;
    layout.overflows |= inkWidth > format.box.x + FitTolerance || layout.size.y > format.box.y + FitTolerance ||
                        (format.alignment.y < 1 && inkTop > format.box.y + FitTolerance) ||
                        (format.alignment.y > 0 && inkBottom < -FitTolerance);
}

} // namespace

float SingleLineRoom(float fontSize, float inkUp, float inkDown)
{
    Font& font = Font::Get();
    const float capitalMiddle = font.CapitalHeight() / 2;
    const float half = std::max(
        {font.Reach().top - capitalMiddle + inkUp, capitalMiddle - font.Reach().bottom + inkDown, LineHeight / 2});
    return 2 * half * fontSize + FitTolerance;
}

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
