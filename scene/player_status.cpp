#include "scene/player_status.hpp"

#include "engine/core/scene.hpp"
#include "player/economy/cash_manager.hpp"
#include "player/speed/speed_ad_button.hpp"
#include "player/speed/speed_manager.hpp"
#include "scene/hud_layout.hpp"
#include "scene/player_content.hpp"
#include "scene/stage.hpp"
#include "services/effects/tweeners.hpp"
#include "services/ui/widgets.hpp"

namespace {

UI::Placement InLeftColumn(float y)
{
    return UI::At(Anchor::TopLeft, {Hud::LeftColumnX, y}, Vec2(Hud::LeftColumnButton));
}

/// On a narrow screen the counters are less tall and closer together, so that less of the top left corner of the world
/// lies under them.
Text& AddCounter(Object& hud, std::string name, float Hud::CounterRows::*top, std::string icon, Color color)
{
    const auto inRow = [top](const Hud::CounterRows& rows) {
        constexpr float Left = 60;
        return UI::Pinned(Anchor::TopLeft, {Left, -(rows.*top)}, {Hud::CountersRight - Left, rows.height});
    };
    Object& counter =
        UI::AddPlate(hud, std::move(name), inRow(Hud::Counters), Palette::Window, "pill_outlined").Owner();
    UI::OnNarrowScreen(counter, Hud::NarrowScreen, inRow(Hud::NarrowCounters));
    UI::AddIcon(counter, "Icon", UI::At(Anchor::Left, {18, 0}, Vec2(108)), Sprite(std::move(icon)));
    return UI::AddText(counter, "Value", UI::Inset({.left = 80, .right = 24}), {}, {.size = 54, .color = color});
}

/// Tells that the button plays an ad, from its top right corner, which is this far above the top of `parent`.
Object& AddAdMark(Object& parent, float cornerAbove = 0)
{
    return UI::AddIcon(parent, "AdMark", UI::At(Anchor::TopRight, {-6, cornerAbove - 10}, Vec2(58)), Sprite("video"))
        .Owner();
}

void AddPulse(Object& object)
{
    object.Add<UI::ScaleTweener>().targetScale = Vec3(1.08f);
}

void AddFreeSpeedButton(Object& hud)
{
    const CharacterContent& content = CharacterContent::Get();
    const auto button = UI::AddMenuButton(
        hud, "FreeSpeedButton", InLeftColumn(-450),
        {.color = Palette::Yellow, .icon = "shoe", .text = '+' + std::to_string(content.freeSpeedPoints)});
    button.button.greyWhenDisabled = false;
    // While the button cools down, the time left stands in place of the caption, and the ad mark goes with the
    // caption, from the button's top right corner.
    Object& ready = button.text->Owner();
    AddAdMark(ready, button.face.Rectangle().Size().y - button.text->Rectangle().OffsetMax().y);
    Image& shade = UI::AddPlate(button.Owner(), "Cooldown", UI::Fill(3));
    shade.type = ImageType::Filled;
    shade.fillMethod = FillMethod::BottomToTop;
    Text& timer = UI::AddText(button.Owner(), "Timer", UI::PlacementOf(button.text->Rectangle()), {},
                              {.size = button.text->fontSize, .alignment = button.text->alignment});

    SpeedAdButton& offer = button.Owner().Add<SpeedAdButton>();
    offer._speedAmount = content.freeSpeedPoints;
    offer._cooldownDuration = content.freeSpeedCooldown;
    offer._adButton = button.button;
    offer._readyState = ready;
    offer._cooldownState = shade.Owner();
    offer._cooldownFillImage = shade;
    offer._timerText = timer;
}

void AddTrainingBoost(Object& hud, SpeedManager& speed)
{
    const auto button = UI::AddMenuButton(hud, "TrainingBoostButton", InLeftColumn(-590),
                                          {.color = Palette::Orange, .icon = "lightning", .text = "X2"});
    AddAdMark(button.Owner());
    AddPulse(button.Owner());
    speed._temporaryTrainingBoostButton = button.button;

    Text& timer = UI::AddText(hud, "TrainingBoostTimer", InLeftColumn(-590), {},
                              {.size = 38, .color = Palette::Yellow, .alignment = Anchor::Bottom});
    UI::AddIcon(timer.Owner(), "Icon", UI::Pinned(Anchor::TopLeft, {-4, 0}, Vec2(76)), Sprite("lightning"));
    // The factor's room reaches past the corner, which its letters do not.
    UI::AddText(timer.Owner(), "Factor", UI::At(Anchor::TopRight, {-28, -40}, {60, 72}), "X2", {.size = 34});
    speed._temporaryTrainingBoostTimerText = timer;
}

void AddGuardOffer(Object& hud, SpeedManager& speed)
{
    // Beside the eggs button, or under the right column where a narrow screen gives the notices that room. Its ad mark
    // stands out of its right side.
    constexpr Vec2 Size{310, 120};
    constexpr float Mark = 24;
    const auto beside = UI::At(Anchor::TopRight, {-Hud::RightColumnWidth - Mark - 16 - Size.x / 2, -230}, Size);
    const auto button = UI::AddButton(hud, "GuardOfferButton", beside,
                                      {.color = Palette::Yellow, .icon = "shoe", .text = "+0", .fontSize = 46});
    UI::OnNarrowScreen(button.Owner(), Hud::NarrowScreen,
                       UI::At(Anchor::TopRight, {-Hud::ColumnMargin - Mark - Size.x / 2, -650}, Size));
    AddAdMark(button.Owner());
    AddPulse(button.Owner());
    speed._guardSpeedRewardButton = button.button;
    speed._guardSpeedRewardAmountText = button.text;
}

} // namespace

void BuildPlayerStatus(const Stage& stage)
{
    Object::Create("CashManager").Add<CashManager>()._cashText =
        AddCounter(stage.hud, "CashCounter", &Hud::CounterRows::cashTop, "cash", Palette::CashText);

    SpeedManager& speed = Object::Create("SpeedManager").Add<SpeedManager>();
    speed._startingActualSpeed = CharacterContent::Get().startingSpeed;
    speed._speedDisplayText =
        AddCounter(stage.hud, "SpeedCounter", &Hud::CounterRows::speedTop, "shoe", Palette::SpeedText);
    AddFreeSpeedButton(stage.hud);
    AddTrainingBoost(stage.hud, speed);
    AddGuardOffer(stage.hud, speed);
}

void BuildSlowModeToggle(const Stage& stage)
{
    Object& row = *stage.menus.FindDescendant("SlowModeRow");
    Object& toggle = UI::AddRect(row, "SlowModeButton", UI::Pinned(Anchor::Right, {-8, 0}, {220, 100}));
    const auto addFace = [&toggle](std::string name, Color color, std::string icon) -> Object& {
        Image& face = UI::AddPlate(toggle, std::move(name), UI::Fill(), color, "button");
        face.pointerTarget = true;
        UI::AddPlate(face.Owner(), "Gloss", UI::Fill(), Colors::White, "button_gloss");
        UI::AddIcon(face.Owner(), "Icon", UI::Inset({.top = 12, .bottom = 19}), Sprite(std::move(icon)));
        return face.Owner();
    };

    SpeedManager& speed = *Scene::Find<SpeedManager>();
    speed._slowModeToggleButton = toggle.Add<Button>();
    speed._slowModeOffVisual = addFace("Off", Palette::Grey, "close");
    speed._slowModeOnVisual = addFace("On", Palette::Green, "check");
}
