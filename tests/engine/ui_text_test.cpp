#include "engine/ui/font.hpp"
#include "tests/engine/ui_fixture.hpp"

namespace {

class UiTextTest : public UiTest {
protected:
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
    const auto& glyphs = label.Layout().glyphs;
    ASSERT_EQ(glyphs.size(), 4u);
    EXPECT_EQ(glyphs[1].color, Colors::Red);
    EXPECT_FALSE(glyphs[2].color);
    EXPECT_FLOAT_EQ(glyphs[3].origin.x, 410);

    for (const std::string text : {"1<2", "<>", "<color=nope>", "<pos=%>", "<pos=1x%>", "x\xD0", "\xFF\x80"}) {
        label.text = text;
        EXPECT_EQ(label.Layout().glyphs.size(), text.size()) << text;
    }
}

TEST_F(UiTextTest, ItWrapsBetweenWordsAndShrinksNoMoreThanItMust)
{
    Text& label = Label("one two three", {110, 60});
    EXPECT_TRUE(label.Overflows());

    label.wrap = true;
    EXPECT_EQ(label.Layout().lineCount, 2);
    EXPECT_FALSE(label.Overflows());
    EXPECT_THAT(label.PreferredSize(), IsAt(label.Layout().size.x, 2 * 24 * 1.15f));

    label.text = "Geschwindigkeit";
    label.shrinkToFit = true;
    EXPECT_FALSE(label.Overflows());
    EXPECT_NEAR(label.Layout().size.x, 109, 1.1f);

    label.minFontSize = 20;
    EXPECT_TRUE(label.Overflows());
    EXPECT_EQ(label.Layout().fontSize, 20);
}

TEST_F(UiTextTest, WhatShrinksKeepsItsPaintedLettersInsideButForTheEdgeItIsAlignedTo)
{
    // The line would fit at full size, but the accents over the capitals and the outline would not.
    Text& label = Label("TỐI ĐA", {400, 58});
    label.fontSize = 48;
    label.shrinkToFit = true;
    label.look.outlineWidth = 0.11f;
    label.look.outlineDrop = 0.05f;
    EXPECT_LT(label.Layout().fontSize, 47);
    const Rect box = label.Rectangle().LocalRect();
    EXPECT_GE(label.InkRect().min.y, box.min.y);
    EXPECT_LE(label.InkRect().max.y, box.max.y + 0.01f);
    EXPECT_FALSE(label.Overflows());

    // Aligned to the bottom, the line sits on the edge and a descender may pass it, which no shrinking would mend.
    label.text = "gyp";
    label.alignment = Anchor::Bottom;
    EXPECT_EQ(label.Layout().fontSize, 48);
    EXPECT_LT(label.InkRect().min.y, box.min.y);
}

TEST_F(UiTextTest, TheFontHasTheLettersOfAllLanguagesAndTellsWhatItLacks)
{
    EXPECT_EQ(Text::MissingGlyphs("Ёж їґє ß ñ¡ ğışİ ệữđ œ ‹›×\n卵!"), "卵");
}

TEST_F(UiTextTest, AFieldOfDistancesAgreesWithTheDistanceAtEachPointUpToItsReach)
{
    constexpr float Cell = 1.0f / 48;
    constexpr float Reach = Glyph::fieldReach;
    // Letters with loops, overlapping strokes, thin serifs and a separate dot; the grid crops each a little.
    for (const char32_t letter : {U'a', U'g', U'8', U'W', U'ё', U'%', U'i'}) {
        const Contours& shape = Font::Get().GlyphOf(letter).shape;
        const Vec2 origin = shape.Extent().min - Vec2(Reach, 0.05f);
        const glm::ivec2 cells(glm::ceil((shape.Extent().Size() + Vec2(Reach, 0)) / Cell));
        const std::vector<float> field = shape.SignedDistances(origin, Cell, cells, Reach);
        ASSERT_EQ(field.size(), static_cast<std::size_t>(cells.x * cells.y));
        int inside = 0;
        for (int y = 0; y < cells.y; ++y) {
            for (int x = 0; x < cells.x; ++x) {
                const float exact = shape.SignedDistance(origin + (Vec2(x, y) + 0.5f) * Cell);
                const float got = field[static_cast<std::size_t>(y) * static_cast<std::size_t>(cells.x) +
                                        static_cast<std::size_t>(x)];
                ASSERT_NEAR(got, glm::clamp(exact, -Reach, Reach), 1e-5f)
                    << static_cast<int>(letter) << " " << x << ", " << y;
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
    label.Rectangle().SetAnchoredPosition({-100, 0});
    EXPECT_FALSE(label.IsShown());
    EXPECT_FALSE(Label(" ", {100, 40}).IsShown());

    Canvas& sign = AddSign({});
    label.Owner().SetParent(&sign.Owner());
    label.Rectangle().Fill();
    for (const Vec3& position : {Vec3(0, 0, -10), Vec3(13, 0, 10), Vec3(0, 0, 90)}) {
        sign.Owner().SetPosition(position);
        EXPECT_FALSE(label.IsShown()) << position.x << ", " << position.z;
    }
    sign.Owner().SetPosition({0, 0, 10});
    EXPECT_TRUE(label.IsShown());
    sign.Owner().SetRotation(Euler(0, 180, 0));
    EXPECT_FALSE(label.IsShown());
    sign.facesCamera = true;
    EXPECT_TRUE(label.IsShown());
}

} // namespace
