/*
 * Fits the player out to carry eggs and builds the two notices of a theft. BuildTheft hands the
 * controller on the player a boundary marker and an arm carry point, then passes one EggGameHud
 * through two helpers, which build their widgets under the notices and store them in it. The
 * player has to exist before this runs.
 */
#include "scene/eggs/theft.hpp"

#include "heist/camps/egg_carry_controller.hpp"
#include "heist/camps/egg_game_hud.hpp"
#include "scene/character_rig.hpp"
#include "scene/stage.hpp"
#include "services/effects/tweeners.hpp"
#include "services/shared/player_lookup.hpp"
#include "services/ui/widgets.hpp"

namespace {

void AddRunBanner(Object& screen, EggGameHud& hud)
{
    Object& banner = UI::AddRect(screen, "RunBanner", UI::At(Anchor::Top, {}, {480, 130}));
    Text& words = UI::AddText(banner, "Text", UI::Fill(), {}, {.size = 104});
    words.look.gradient = TextGradient::Vertical(Palette::Yellow, Palette::Red);
    auto& throb = words.Owner().Add<UI::ScaleTweener>();
    throb.targetScale = Vec3(1.15f);
    throb.duration = 0.22f;
    hud.runBanner = banner;
    hud.runText = words;
}

void AddToast(Object& screen, EggGameHud& hud)
{
    Image& toast = UI::AddPanel(screen, "SecuredToast", UI::At(Anchor::Top, {}, {680, 104}), Palette::Green);
    // The toast lies over the game, so it lets presses through to what is beneath.
    toast.pointerTarget = false;
    // The egg stands a little out of the top, never as far as the day clock, which a narrow screen puts above it.
    UI::AddIcon(toast.Owner(), "Icon", UI::At(Anchor::Left, {60, 4}, Vec2(116)), Sprite("egg"));
    hud.securedText =
        UI::AddLabel(toast.Owner(), "Text", UI::Inset({.left = 124, .right = 28}), "YOU STOLE AN EGG!", {.size = 48});
    hud.securedToast = toast.Owner();
}

} // namespace

void BuildTheft(const Stage& stage)
{
    Object& safeLine = Object::Create("SafeBoundary");
    // The layout is flat, so its y becomes the world's z: the marker stands at the home area's far
    // edge in z, centred on the heist lane in x.
    safeLine.SetPosition({stage.layout.heistLane.Center().x, 0, stage.layout.home.max.y});

    Object& player = *PlayerLookup::Find();
    EggCarryController& hands = player.Add<EggCarryController>();
    hands.safeBoundary = safeLine;
    hands.carryPoint = AddArmCarryPoint(player, "EggCarryPoint");
    hands.carryBoolName = ArmCarryPose;

    EggGameHud& hud = Object::Create("EggGameHud").Add<EggGameHud>();
    AddRunBanner(stage.notices, hud);
    AddToast(stage.notices, hud);
}
