/*
 * Sends made-up fingers, taps and wheel turns at the interface and checks which object takes each
 * of them and what it does in answer. Positions count in pixels from the lower left corner, and a
 * box is given by its centre and size, so expected values can be worked out from the layout that a
 * test builds. The event system carries the input to buttons, joystick, list and slider; the last
 * test turns it off, and an immediate button still works. Finger numbers keep touches apart, so
 * one can steer while another presses.
 */
#include "engine/ui/floating_joystick.hpp"
#include "engine/ui/immediate.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "tests/engine/ui_fixture.hpp"

namespace {

using enum TouchPhase;

// Buttons made by the tests count into clicks. The test framework builds a new fixture for each
// test, so the count starts at 0.
class UiPointerTest : public UiTest {
protected:
    /// Over the whole screen, with full deflection at 100 pixels.
    FloatingJoystick& AddJoystick()
    {
        Object& area = RectTransform::Create("Joystick", *screen).Fill().Owner();
        RectTransform& background = Box(area, {150, 150}, {200, 200});
        return area.Add<FloatingJoystick>([&](FloatingJoystick& made) { made.background = background; });
    }

    int clicks = 0;
};

TEST_F(UiPointerTest, AButtonClicksOnlyWhenPressedAndReleasedOnIt)
{
    Button& button = AddButton(*screen, {100, 100}, {80, 80}, clicks);
    // The button reaches from 60 to 140 on both axes, so the tap at x 150 misses it and only the
    // first one counts.
    Tap({100, 100});
    Tap({150, 100});
    EXPECT_EQ(clicks, 1);

    // Three presses that must not count: released outside, begun outside, and cancelled by the
    // system while still on the button.
    Finger(0, Began, {100, 100});
    EXPECT_TRUE(button.IsPressed());
    Finger(0, Ended, {300, 100});
    Finger(0, Began, {300, 100});
    Finger(0, Ended, {100, 100});
    Finger(0, Began, {100, 100});
    Finger(0, Cancelled, {100, 100});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.IsPressed());
}

TEST_F(UiPointerTest, WhatKeepsAPressFromAButton)
{
    struct Case {
        const char* name;
        std::function<void(Object& window, Button& button)> change;
        int clicks;
        bool stopsPointer;
    };
    const auto cover = [](Object& parent) -> Image& { return AddBox<Image>(parent, {100, 100}, {200, 200}); };
    // Each row gives the clicks expected from one tap at (100, 100) and whether that tap counts as
    // over the interface. The window reaches only from 0 to 50 and the button from 60 to 140, so a
    // mask on the window hides the button whole. The two extra canvases are not children of the
    // window and outlive their case: the high one would cover the button of any row put after it,
    // so it has to stay last.
    const Case cases[] = {
        {"disabled", [](Object&, Button& b) { b.interactable = false; }, 0, true},
        {"group forbids", [](Object& w, Button&) { w.Add<CanvasGroup>().interactable = false; }, 0, true},
        {"group lets through", [](Object& w, Button&) { w.Add<CanvasGroup>().blocksPointer = false; }, 0, false},
        {"masked", [](Object& w, Button&) { w.Add<RectMask>(); }, 0, false},
        {"scaled to nothing", [](Object& w, Button&) { w.SetLocalScale(0); }, 0, false},
        {"covered", [&](Object& w, Button&) { cover(w); }, 0, true},
        {"under a decoration", [&](Object& w, Button&) { cover(w).pointerTarget = false; }, 1, true},
        {"under its own child", [&](Object&, Button& b) { cover(b.Owner()); }, 1, true},
        {"over a lower canvas", [&](Object&, Button&) { cover(Canvas::CreateOnScreen("Low", -1).Owner()); }, 1, true},
        {"under a higher canvas", [&](Object&, Button&) { cover(Canvas::CreateOnScreen("High", 1).Owner()); }, 0, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        clicks = 0;
        Object& window = Box(*screen, {25, 25}, {50, 50}).Owner();
        test.change(window, AddButton(window, {100, 100}, {80, 80}, clicks));
        Tap({100, 100});
        EXPECT_EQ(clicks, test.clicks);
        EXPECT_EQ(events->IsPointerOverInterface(), test.stopsPointer);
        window.Destroy();
        Step();
    }
}

TEST_F(UiPointerTest, OneFingerSteersWhileOthersPressAndAPauseLetsGoOfAll)
{
    FloatingJoystick& joystick = AddJoystick();
    AddButton(*screen, {1200, 100}, {80, 80}, clicks);

    // A move of 50 pixels out of 100 gives 0.5. The second finger also lands on the joystick area,
    // and lifting it must neither take over nor end the steering.
    Finger(0, Began, {300, 300});
    Finger(0, Moved, {350, 300});
    Finger(1, Began, {500, 500});
    Finger(1, Ended, {500, 600});
    Finger(1, Began, {1200, 100});
    Finger(1, Ended, {1200, 100});
    EXPECT_THAT(joystick.Direction(), IsAt(0.5f, 0));
    EXPECT_EQ(clicks, 1);

    // The offset from the start is (-300, 400), 500 long; cut to full deflection it becomes (-0.6,
    // 0.8).
    Finger(0, Moved, {0, 700});
    EXPECT_THAT(joystick.Direction(), IsAt(-0.6f, 0.8f));

    // Switched off in the middle of a press, the event system drops both touches: the late release
    // does not click, and the joystick goes back to zero with its background at its first place.
    Finger(1, Began, {1200, 100});
    events->SetEnabled(false);
    Finger(1, Ended, {1200, 100});
    Tap({1200, 100});
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(joystick.Direction(), IsAt(0, 0));
    EXPECT_THAT(joystick.background->AnchoredPosition(), IsAt(150, 150));
}

TEST_F(UiPointerTest, APressStillCountsAsOverTheInterfaceWhenItClosedWhatItHit)
{
    Object& prompt = AddBox<Image>(*screen, {100, 100}, {80, 80}).Owner();
    prompt.Add<PointerEvents>().Down.Subscribe(prompt, [&] { prompt.SetActive(false); });
    // Finger 3 lands outside the prompt. Finger 4 hits it and closes it in the same press, so the
    // answer for finger 4 has to come from what was hit, not from what is still active.
    host.Send(TouchChange{3, Began, {600, 600}});
    Finger(4, Began, {100, 100});
    EXPECT_FALSE(prompt.IsActive());
    EXPECT_TRUE(events->IsPointerOverInterface(4));
    EXPECT_FALSE(events->IsPointerOverInterface(3));
}

TEST_F(UiPointerTest, AWorldPromptTakesPressesThroughTheJoystickButNotFromBehind)
{
    AddJoystick();
    Canvas& sign = AddSign({-2, 1, 8});
    sign.Owner().SetRotation(Euler(0, 30, 0));
    auto& prompt = AddBox<Image>(sign.Owner(), {150, 100}, {100, 100}).Owner().Add<PointerEvents>();
    std::string heard;
    prompt.Down.Subscribe(prompt, [&] { heard += "down "; });
    prompt.Exit.Subscribe(prompt, [&] { heard += "exit "; });
    prompt.Up.Subscribe(prompt, [&] { heard += "up"; });

    const Vec2 point = camera->WorldToScreenPoint(prompt.Owner().Position());
    EXPECT_THAT(*prompt.Owner().Get<RectTransform>()->CenterOnScreen(), IsAt(point.x, point.y));
    // The joystick fills the screen, yet the prompt gets the press. A shift of 5 pixels stays on
    // it and adds nothing; the release 200 pixels away on both axes is heard as exit first, then
    // up.
    Finger(0, Began, point);
    Finger(0, Moved, point + 5.0f);
    EXPECT_EQ(heard, "down ");
    Finger(0, Ended, point + 200.0f);
    EXPECT_EQ(heard, "down exit up");

    sign.Owner().SetRotation(Euler(0, 180, 0));
    EXPECT_FALSE(EventSystem::Reaches(camera->WorldToScreenPoint(prompt.Owner().Position()), prompt.Owner()));
}

TEST_F(UiPointerTest, DraggingAListScrollsInsteadOfClickingAndComesToRestInsideItsEnds)
{
    auto& view = AddBox<Image>(*screen, {200, 200}, {400, 400}).Owner().Add<ScrollView>();
    // Content of 1000 in a view of 400 leaves offsets from 0 to 600. The button spans the upper
    // 400 of the content, so at offset 0 it fills the view.
    view.content = RectTransform::Create("Content", view.Owner()).Place(Anchor::Top, {}, {400, 1000}, Anchor::Top);
    AddButton(view.content->Owner(), {200, 800}, {400, 400}, clicks);

    Finger(0, Began, {200, 100});
    Finger(0, Ended, {202, 103});
    EXPECT_EQ(clicks, 1);

    // Upward travel of 150 becomes the offset and the 50 sideways is ignored. The release comes at
    // speed, and the list runs on until the end at 600 stops it.
    Finger(0, Began, {200, 100});
    Finger(0, Moved, {250, 250});
    EXPECT_THAT(view.Offset(), IsAt(0, 150));
    Finger(0, Ended, {250, 390});
    Run(3);
    EXPECT_THAT(view.Offset(), IsAt(0, 600));
    EXPECT_EQ(clicks, 1);

    host.MoveMouse({200, 200});
    // Two wheel units take 180 off the offset, from 600 to 420.
    host.Send(WheelTurn{2});
    Step();
    EXPECT_THAT(view.Offset(), IsAt(0, 420));

    // The box covers 850 to 950 of the content, which is 50 to 150 from its top, so the offset
    // drops to 50, where its upper edge meets that of the view.
    view.Reveal(Box(view.content->Owner(), {200, 900}, {100, 100}));
    EXPECT_THAT(view.Offset(), IsAt(0, 50));
}

TEST_F(UiPointerTest, ASliderFollowsThePointerAndNotifiesOnlyWhenAsked)
{
    auto& slider = AddBox<Image>(*screen, {200, 50}, {400, 40}).Owner().Add<Slider>();
    slider.fill = RectTransform::Create("Fill", slider.Owner()).Fill();
    std::vector<float> heard;
    slider.ValueChanged.Subscribe(slider, [&](float value) { heard.push_back(value); });

    // The slider spans x 0 to 400, so 100 gives 0.25, and the release far outside it is held to 1.
    // The silent 0.5 adds no third entry but still sets the fill to half of 400.
    Finger(0, Began, {100, 50});
    Finger(0, Ended, {900, 300});
    slider.SetValueWithoutNotify(0.5f);
    EXPECT_THAT(heard, testing::ElementsAre(testing::FloatNear(0.25f, 1e-4f), 1));
    EXPECT_THAT(slider.fill->Size(), IsAt(200, 40));
}

TEST_F(UiPointerTest, AnImmediateButtonCountsFromTheTopAndNeedsNoEventSystem)
{
    struct Popup : Component {
        int clicks = 0;
        void DrawImmediate() override { clicks += Immediate::Button({0, 0, 200, 100}, "OK", {}); }
    };
    events->SetEnabled(false);
    const auto& popup = screen->Add<Popup>();
    // The rectangle covers the top 100 pixels of the screen: y 670 lies in it and y 50 does not. A
    // press begun below and released on the button does not count either.
    Tap({100, 50});
    Finger(0, Began, {100, 50});
    Finger(0, Ended, {100, 670});
    EXPECT_EQ(popup.clicks, 0);
    Tap({100, 670});
    Step();
    EXPECT_EQ(popup.clicks, 1);
}

} // namespace
