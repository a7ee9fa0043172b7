/*
 * Builds the window that offers a lost Mubble back, with a showcase for its picture and income and
 * a button to restore it. All the widgets are handed to one MubbleRecoveryPanel, which gets the
 * picture, income and glow as references because they depend on the Mubble on offer.
 */
#include "scene/mubbles/recovery_window.hpp"

#include "mubbles/waves/mubble_recovery_panel.hpp"
#include "scene/hud_layout.hpp"
#include "scene/stage.hpp"
#include "services/effects/small_effects.hpp"
#include "services/ui/windows.hpp"

void BuildRecoveryWindow(const Stage& stage)
{
    Object& holder = UI::AddRect(stage.menus, "RecoveryOffer", UI::Fill());
    const auto window = UI::AddWindow(holder, "RecoveryWindow", UI::At(Anchor::Center, {0, 110}, {720, 700}),
                                      {.title = "Washed away!", .icon = "wave", .closeName = "RecoveryClose"});
    Hud::BesideTheCounters(window.root, &window.close->Owner());
    Object& showcase = UI::AddPlate(window.body, "Showcase", UI::FromTop(0, 404), Palette::Well).Owner();

    // The panel sits on the holder and not on the window, so switching panelRoot off leaves the
    // object that carries the component active.
    MubbleRecoveryPanel& panel = holder.Add<MubbleRecoveryPanel>();
    panel.panelRoot = window.root;
    panel.closeButton = window.close;
    panel.rarityGlow = UI::AddIcon(showcase, "Glow", UI::At(Anchor::Center, {0, 10}, Vec2(390)), Sprite("rays"));
    panel.rarityGlow->Owner().Add<GlowRotator>().rotationSpeed = 30;
    // In the showcase, 404 high, the picture's middle is at 202 + 36 = 238, so its lower edge is
    // at 93. The income text below reaches up to 86, and the two do not touch.
    panel.mubbleIcon = UI::AddIcon(showcase, "Mubble", UI::At(Anchor::Center, {0, 36}, Vec2(290)));
    panel.incomeText =
        UI::AddText(showcase, "Income", UI::FromBottom(10, 76, 20), {}, {.size = 62, .color = Palette::CashText});
    panel.restoreButton =
        UI::AddButton(window.body, "RestoreButton", UI::Pinned(Anchor::Bottom, {}, {500, 116}),
                      {.color = Palette::Yellow, .icon = "video", .label = "Get it back", .fontSize = 50})
            .button;
}
