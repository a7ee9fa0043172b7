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

TEST_F(UiTextTest, TheFontHasTheLettersOfAllLanguagesAndTellsWhatItLacks)
{
    EXPECT_EQ(Text::MissingGlyphs("Ёж їґє ß ñ¡ ğışİ ệữđ œ ‹›×\n卵!"), "卵");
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
