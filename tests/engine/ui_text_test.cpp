/*
 * Checks how a label turns its string into placed letters: tags, wrapping, shrinking to fit, line
 * spacing and the room that outlines need. A test sets the fields of a label and then asks for its
 * layout, which answers for the fields as they are at that moment, with no call to refresh it.
 * Sizes are compared with the default font size of 24 and a line height of 1.15 times the font
 * size. The rest covers labels that share one size, letters the font lacks, the distance field of
 * a letter's shape, and when a label counts as shown.
 */
#include "engine/core/instantiate.hpp"
#include "engine/ui/font.hpp"
#include "tests/engine/ui_fixture.hpp"

namespace {

class UiTextTest : public UiTest {
protected:
    // Adds a further label at the same place on each call. Earlier ones stay on the screen, so a
    // test can hold several at once.
    Text& Label(std::string text, Vec2 size)
    {
        auto& label = AddBox<Text>(*screen, {640, 360}, size);
        label.text = std::move(text);
        return label;
    }
};

TEST_F(UiTextTest, TagsColourAndPlaceLettersAndAnythingElseInBracketsIsShown)
{
    Text& label = Label("a<color=#FF0000>б</color>c<pos=82%>d", {500, 40});
    label.alignment = Anchor::Left;
    // Tags make no glyphs, and the two bytes of the Cyrillic letter make one, so four are left.
    // The closing tag leaves the third without a colour of its own, and 82% of the width 500 puts
    // the last at 410.
    const auto& glyphs = label.Layout().glyphs;
    ASSERT_EQ(glyphs.size(), 4u);
    EXPECT_EQ(glyphs[1].color, Colors::Red);
    EXPECT_FALSE(glyphs[2].color);
    EXPECT_FLOAT_EQ(glyphs[3].origin.x, 410);

    // Comparing with the number of bytes works because these strings are plain ASCII or broken
    // UTF-8, where every stray byte gets a glyph of its own instead of being dropped.
    for (const std::string text : {"1<2", "<>", "<color=nope>", "<pos=%>", "<pos=1x%>", "x\xD0", "\xFF\x80"}) {
        label.text = text;
        EXPECT_EQ(label.Layout().glyphs.size(), text.size()) << text;
    }
}

TEST_F(UiTextTest, ItWrapsBetweenWordsAndShrinksNoMoreThanItMust)
{
    Text& label = Label("one two three", {110, 80});
    EXPECT_TRUE(label.Overflows());

    // Two lines take 2 × 24 × 1.15 = 55.2 of the height 80, so wrapping alone cures the overflow.
    label.wrap = true;
    EXPECT_EQ(label.Layout().lineCount, 2);
    EXPECT_FALSE(label.Overflows());
    EXPECT_THAT(label.PreferredSize(), IsAt(label.Layout().size.x, 2 * 24 * 1.15f));

    // A single word offers no place to wrap, so only shrinking helps. The result has to come
    // within about 2 pixels of the width 110, which catches a size that falls further than needed.
    label.text = "Geschwindigkeit";
    label.shrinkToFit = true;
    EXPECT_FALSE(label.Overflows());
    EXPECT_NEAR(label.Layout().size.x, 109, 1.1f);

    // The lower limit wins over fitting: the size stops at 20 and the label reports that it
    // overflows.
    label.minFontSize = 20;
    EXPECT_TRUE(label.Overflows());
    EXPECT_EQ(label.Layout().fontSize, 20);
}

TEST_F(UiTextTest, WhatShrinksDoesSoForItsLengthAndKeepsTheInkOfAnyLettersInsideButForTheEdgeItIsAlignedTo)
{
    // One box: words with no accent or descender, with one, with both and with stacked accents all take one size,
    // at which the highest and lowest of them stay inside.
    const auto sizeOf = [&](std::string text, Vec2 alignment) {
        Text& label = Label(std::move(text), {400, 58});
        label.fontSize = 48;
        label.shrinkToFit = true;
        label.alignment = alignment;
        label.look.outlineWidth = 0.11f;
        label.look.outlineDrop = 0.05f;
        EXPECT_FALSE(label.Overflows()) << label.text;
        const Rect box = label.Rectangle().LocalRect();
        // The vertical alignment is 0 at the bottom and 1 at the top. Centred text is checked at
        // both edges, bottom-aligned text only at the upper one.
        if (alignment.y < 1) {
            EXPECT_LE(label.InkRect().max.y, box.max.y + 0.01f) << label.text;
        }
        if (alignment.y > 0) {
            EXPECT_GE(label.InkRect().min.y, box.min.y - 0.01f) << label.text;
        }
        return std::pair(label.Layout().fontSize, label.InkRect());
    };
    // At 48 a line takes 48 × 1.15 = 55.2 of the height 58, so spacing alone would let the full
    // size stand. The room kept for accents, descenders and outline brings it below 36.
    const float size = sizeOf("DEUTSCH", Anchor::Center).first;
    EXPECT_LT(size, 36);
    for (const char* text : {"English", "Русский", "Türkçe", "TỐI ĐA", "Tiếng Việt"})
        EXPECT_EQ(sizeOf(text, Anchor::Center).first, size) << text;

    // Aligned to the bottom, the line sits on the edge and a descender may pass it, which no shrinking would mend.
    const auto [bottomSize, ink] = sizeOf("gyp", Anchor::Bottom);
    // With nothing to keep free below the line, the size may be larger. HAT has no descender and
    // still gets the same size as gyp, so the size depends on the alignment and not on the
    // letters.
    EXPECT_GT(bottomSize, size);
    EXPECT_LT(ink.min.y, 0);
    EXPECT_EQ(sizeOf("HAT", Anchor::Bottom).first, bottomSize);
}

TEST_F(UiTextTest, LinesAreSetFarEnoughApartForTheirPaintedLettersNotToTouch)
{
    const auto lines = [&](std::string text) {
        Text& label = Label(std::move(text), {300, 400});
        label.look.outlineWidth = 0.11f;
        label.look.outlineDrop = 0.05f;
        const TextLayout& layout = label.Layout();
        std::vector<float> baselines;
        for (const PlacedGlyph& placed : layout.glyphs) {
            // Later lines have a smaller y, so a drop of more than 1 pixel from the last baseline
            // starts a new entry; the other glyphs of a line add none.
            if (baselines.empty() || placed.origin.y < baselines.back() - 1)
                baselines.push_back(placed.origin.y);
        }
        return baselines;
    };
    // Plain lines keep their spacing; a descender over stacked accents pushes the next line down.
    const std::vector<float> plain = lines("one\nHAT\none");
    ASSERT_EQ(plain.size(), 3u);
    EXPECT_NEAR(plain[0] - plain[1], 24 * 1.15f, 0.01f);
    EXPECT_NEAR(plain[1] - plain[2], 24 * 1.15f, 0.01f);

    const std::vector<float> inked = lines("gyp\nTỐI\none");
    ASSERT_EQ(inked.size(), 3u);
    // Has to match the look set in the lambda above, or the reach of the ink is worked out for
    // other letters than those laid out.
    const TextLook look{.bold = false, .outlineWidth = 0.11f, .outlineDrop = 0.05f};
    // Shapes are measured in units of the font size, hence the factor 24 below. The baselines must
    // lie further apart than the lowest ink of one line and the highest ink of the next reach
    // together; plain lines are 27.6 apart.
    const float gypBottom = Font::Get().GlyphOf('y').shape.Extent().min.y - look.InkReach().down;
    const float accentTop = Font::Get().GlyphOf(U'Ố').shape.Extent().max.y + look.InkReach().up;
    EXPECT_GT(inked[0] - inked[1], (accentTop - gypBottom) * 24);
    EXPECT_NEAR(inked[1] - inked[2], 24 * 1.15f, 0.01f);
}

TEST_F(UiTextTest, AWrappedLineEndsWhereItsInkWouldPassTheBox)
{
    const TextLook look{.bold = true, .outlineWidth = 0.11f, .outlineDrop = 0.05f};
    const auto outlined = [&](std::string text, Vec2 size) -> Text& {
        Text& label = Label(std::move(text), size);
        label.look = look;
        label.wrap = true;
        return label;
    };
    // The letters of the line fit the box, and its outline would not: the last word goes down.
    Text& measure = outlined("one two", {1000, 100});
    const float letters = measure.Layout().size.x;
    // The box has room for the letters and for the outline on one side only, while the outline
    // sticks out on both.
    Text& narrow = outlined("one two", {letters + look.InkReach().side * 24, 100});
    EXPECT_EQ(narrow.Layout().lineCount, 2);
    EXPECT_FALSE(narrow.Overflows());

    // So what shrinks to fit finds the size of two lines, and does not fall to that of one.
    Text& row = outlined("Фіолетовий дух вогню ($22.26M/с)", {448, 112});
    row.fontSize = 36;
    row.minFontSize = 12;
    // Two lines at 36 take 82.8 of the height 112, so a size above 30 is within reach when the
    // text wraps.
    row.shrinkToFit = true;
    EXPECT_EQ(row.Layout().lineCount, 2);
    EXPECT_GT(row.Layout().fontSize, 30);
    EXPECT_FALSE(row.Overflows());
}

TEST_F(UiTextTest, LikeLabelsInAGroupTakeTheSizeOfTheOneThatShrinksMost)
{
    auto& group = screen->Add<TextGroup>();
    std::vector<Text*> labels;
    for (const char* text : {"Eggs", "Pets", "Yumurtalar"}) {
        Text& label = Label(text, {120, 60});
        label.shrinkToFit = true;
        group.Add(label);
        labels.push_back(&label);
    }
    // OwnFit is the factor a label would need by itself. The longest word needs less than 1, and
    // all three labels take 24 times that factor.
    const float longest = labels[2]->OwnFit();
    EXPECT_LT(longest, 1);
    for (const Text* label : labels) {
        EXPECT_FLOAT_EQ(label->Layout().fontSize, 24 * longest) << label->text;
        EXPECT_FALSE(label->Overflows());
    }
    // Changing the text is enough for the group to measure again: nothing needs to shrink now, so
    // the others return to 24.
    labels[2]->text = "Ei";
    EXPECT_FLOAT_EQ(labels[0]->Layout().fontSize, 24);

    // A copy of a row, as a list makes, joins the group of the label it copies.
    Text& copy = Instantiate(*labels[2], screen);
    copy.text = "Mubble'lar";
    EXPECT_LT(labels[0]->Layout().fontSize, 24);
    EXPECT_FLOAT_EQ(labels[0]->Layout().fontSize, copy.Layout().fontSize);
}

TEST_F(UiTextTest, TheFontHasTheLettersOfAllLanguagesAndTellsWhatItLacks)
{
    // The space and the line break have nothing to draw but are not reported as missing.
    EXPECT_EQ(Text::MissingGlyphs("Ёж їґє ß ñ¡ ğışİ ệữđ œ ‹›×\n卵!"), "卵");
}

TEST_F(UiTextTest, AFieldOfDistancesAgreesWithTheDistanceAtEachPointUpToItsReach)
{
    constexpr float Cell = 1.0f / 48;
    constexpr float Reach = Glyph::fieldReach;
    // Letters with loops, overlapping strokes, thin serifs and a separate dot; the grid crops each a little.
    for (const char32_t letter : {U'a', U'g', U'8', U'W', U'ё', U'%', U'i'}) {
        const Contours& shape = Font::Get().GlyphOf(letter).shape;
        // The grid starts a full reach left of the letter and ends at its right edge. It begins
        // 0.05 below the letter and is about as high as the letter, so it stops short of the top.
        const Vec2 origin = shape.Extent().min - Vec2(Reach, 0.05f);
        const glm::ivec2 cells(glm::ceil((shape.Extent().Size() + Vec2(Reach, 0)) / Cell));
        const std::vector<float> field = shape.SignedDistances(origin, Cell, cells, Reach);
        ASSERT_EQ(field.size(), static_cast<std::size_t>(cells.x * cells.y));
        int inside = 0;
        for (int y = 0; y < cells.y; ++y) {
            for (int x = 0; x < cells.x; ++x) {
                // Values run row by row from the lower left and belong to the centres of the
                // cells, hence the half cell.
                const float exact = shape.SignedDistance(origin + (Vec2(x, y) + 0.5f) * Cell);
                const float got = field[static_cast<std::size_t>(y) * static_cast<std::size_t>(cells.x) +
                                        static_cast<std::size_t>(x)];
                ASSERT_NEAR(got, glm::clamp(exact, -Reach, Reach), 1e-5f)
                    << static_cast<int>(letter) << " " << x << ", " << y;
                // Negative means inside the strokes. Without this count, a field that is positive
                // everywhere would be hard to tell from an empty shape.
                inside += got < 0;
            }
        }
        EXPECT_GT(inside, 0) << static_cast<int>(letter);
    }
}

TEST_F(UiTextTest, ALabelIsShownOnlyWhereItCanBeSeen)
{
    Text& label = Label("Hi", {100, 40});
    EXPECT_TRUE(label.IsShown());
    auto& group = screen->Add<CanvasGroup>();
    group.alpha = 0;
    EXPECT_FALSE(label.IsShown());
    group.alpha = 1;
    // Centred at x -100 and 100 wide, the label ends at -50, left of the screen. A lone space is
    // not shown either, having no ink.
    label.Rectangle().SetAnchoredPosition({-100, 0});
    EXPECT_FALSE(label.IsShown());
    EXPECT_FALSE(Label(" ", {100, 40}).IsShown());

    Canvas& sign = AddSign({});
    label.Owner().SetParent(&sign.Owner());
    label.Rectangle().Fill();
    // Behind the camera, out of view to the side, and too far away; at 10 straight ahead the sign
    // is seen.
    for (const Vec3& position : {Vec3(0, 0, -10), Vec3(13, 0, 10), Vec3(0, 0, 90)}) {
        sign.Owner().SetPosition(position);
        EXPECT_FALSE(label.IsShown()) << position.x << ", " << position.z;
    }
    sign.Owner().SetPosition({0, 0, 10});
    EXPECT_TRUE(label.IsShown());
    // Turned round, the sign shows its back and its label does not count as shown, until
    // facesCamera overrides the rotation.
    sign.Owner().SetRotation(Euler(0, 180, 0));
    EXPECT_FALSE(label.IsShown());
    sign.facesCamera = true;
    EXPECT_TRUE(label.IsShown());
}

} // namespace
