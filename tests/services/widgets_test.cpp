#include "services/ui/widgets.hpp"
#include "tests/support/services_test.hpp"

namespace {

class WidgetsTest : public ServicesTest {};

// A plate 60 high was drawn for a line of 40: its label keeps its size whatever its letters, and on a button, whose
// face holds the words, the label keeps to the face and shrinks alike for every text.
TEST_F(WidgetsTest, ALineShrinksForItsLengthAloneWhereverItsLettersReach)
{
    Ref<Text> onPlate;
    Ref<Text> onButton;
    LoadScene([&] {
        Object& screen = UI::AddScreen("Screen");
        Object& plate = UI::AddPlate(screen, "Plate", UI::Sized({600, 60})).Owner();
        onPlate = UI::AddText(plate, "Value", UI::Fill(), {}, {.size = 40});
        const auto button = UI::AddButton(screen, "Button", UI::Sized({600, 60}), {.text = "x", .fontSize = 40});
        onButton = *button.text;
    });
    const auto sizeOf = [&](Ref<Text>& label, const char* text) {
        label->text = text;
        return label->Layout().fontSize;
    };

    const float buttonSize = sizeOf(onButton, "Plain");
    EXPECT_LT(buttonSize, 40);
    for (const char* text : {"Plain", "Tiếng Việt", "Ấy gặp", "Jüngling", "Ёжик"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(sizeOf(onPlate, text), 40);
        EXPECT_FALSE(onPlate->Overflows());
        EXPECT_EQ(sizeOf(onButton, text), buttonSize);
    }

    // Only the length of a line makes it shrink.
    EXPECT_LT(sizeOf(onPlate, "A line far longer than the plate that it is written on"), 40);
}

} // namespace
