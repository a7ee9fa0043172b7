#include "scene/player_controls.hpp"

#include "engine/ui/floating_joystick.hpp"
#include "guidance/tutorials/tutor_controll.hpp"
#include "player/character/mobile_input.hpp"
#include "scene/hud_layout.hpp"
#include "scene/stage.hpp"
#include "services/ui/widgets.hpp"

namespace {

FloatingJoystick& AddJoystick(Object& hud)
{
    // A touch in the field plants no egg and places no pet, so it leaves the ground ahead of the player free.
    constexpr Vec2 Reach{0.4f, 0.45f};
    Object& field = UI::AddRect(hud, "Joystick", UI::Span(Anchor::BottomLeft, Reach));
    Image& base = UI::AddIcon(field, "Base", UI::At(Anchor::BottomLeft, Hud::JoystickOnAPhone, Vec2(Hud::JoystickSide)),
                              Sprite("joystick_base"));
    // On a tablet the base rests nearer the corner, where the bars leave it room: the field reaches past the corner by
    // as much, so that the base keeps its place in it and the field its edges on the screen.
    const Vec2 nearer = Hud::JoystickOnATablet - Hud::JoystickOnAPhone;
    UI::OnNarrowTouchScreen(field, Hud::NarrowBars, UI::Span(Anchor::BottomLeft, Reach, nearer));
    UI::OnNarrowTouchScreen(base.Owner(), Hud::NarrowBars, UI::PlacementOf(base.Rectangle()), Hud::TabletControlsScale);
    Image& knob = UI::AddIcon(base.Owner(), "Knob", UI::Sized(Vec2(136)), Sprite("joystick_knob"));

    FloatingJoystick& joystick = field.Add<FloatingJoystick>();
    joystick.background = base.Rectangle();
    joystick.handle = knob.Rectangle();
    return joystick;
}

JumpButton& AddJumpButton(Object& hud)
{
    const Vec2 side(Hud::JumpButtonSide);
    Image& face = UI::AddIcon(hud, "JumpButton", UI::At(Anchor::BottomRight, Hud::JumpButtonOnAPhone, side),
                              Sprite("button_round"));
    // On a tablet it keeps to the corner, smaller, and leaves the bars their room.
    UI::OnNarrowTouchScreen(face.Owner(), Hud::NarrowBars, UI::At(Anchor::BottomRight, Hud::JumpButtonOnATablet, side),
                            Hud::TabletControlsScale);
    face.color = Palette::Blue;
    face.pointerTarget = true;
    UI::AddIcon(face.Owner(), "Icon", UI::At(Anchor::Center, {0, 6}, Vec2(128)), Sprite("jump"));
    face.Owner().Add<Button>();
    return face.Owner().Add<JumpButton>();
}

/// Returns the room for its keys. Rows count from the top.
Object& AddHintRow(Object& hints, int row, const std::string& action)
{
    Object& line = UI::AddRect(hints, "Hint", UI::FromTop(14 + 50 * static_cast<float>(row), 44, 16));
    // The action's room reaches over the rows beside it, which its letters do not.
    const auto room = UI::Span(Anchor::Left, Anchor::Right, {192, -30}, {0, 30});
    Text& words = UI::AddLabel(line, "Action", room, action, {.size = 28, .alignment = Anchor::Left});
    hints.GetOrAdd<TextGroup>().Add(words);
    return UI::AddRect(line, "Keys", UI::Pinned(Anchor::Left, {}, {180, 44}));
}

void AddControlHints(Object& hud)
{
    constexpr float Left = 24;
    const auto corner = UI::Pinned(Anchor::BottomLeft, {Left, 20}, {Hud::ControlHintsRight - Left, 222});
    Object& hints = UI::AddPlate(hud, "ControlHints", corner, Palette::Ink.WithAlpha(0.35f)).Owner();
    hints.Add<TutorControll>();

    Object& movement = AddHintRow(hints, 0, "Move");
    float x = 0;
    for (const char* key : {"W", "A", "S", "D"}) {
        UI::AddKeyHint(movement, key, UI::Pinned(Anchor::Left, {x, 0}, Vec2(42)));
        x += 46;
    }
    UI::AddKeyHint(AddHintRow(hints, 1, "Jump"), "Space", UI::Sized({180, 42}));
    UI::AddIcon(AddHintRow(hints, 2, "Look around"), "Mouse", UI::Sized(Vec2(48)), Sprite("mouse_right"));
    UI::AddKeyHint(AddHintRow(hints, 3, "Hold to use"), "E", UI::Sized(Vec2(42)));
}

} // namespace

void BuildPlayerControls(const Stage& stage)
{
    MobileInput& touch = Object::Create("MobileInput").Add<MobileInput>();
    touch.joystick = AddJoystick(stage.hud);
    touch.jumpButton = AddJumpButton(stage.hud);
    AddControlHints(stage.hud);
}
