/*
 * Checks what a player's nearness and taps set off: which object counts as the player, when a
 * shop's panel opens and closes, and which presses reach the ground. A small spot class joins the
 * two sides of a shop by showing the panel on entry and telling it when the player leaves. Spots
 * notice the player as frames run, so the tests move the player and step before they look.
 */
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/event_system.hpp"
#include "services/interaction/ground_tap.hpp"
#include "services/interaction/proximity_spot.hpp"
#include "services/interaction/spot_panel.hpp"
#include "services/ui/widgets.hpp"
#include "tests/support/services_test.hpp"

namespace {

class SpotsTest : public ServicesTest {};

class ShopSpot : public ProximitySpot {
public:
    // Must be set before a frame runs with the player in reach, since both hooks go through it.
    Ref<SpotPanel> panel;

private:
    void OnPlayerEnter() override { panel->Show(this); }
    void OnPlayerExit() override { panel->OnSpotLeft(*this); }
};

} // namespace

TEST_F(SpotsTest, ThePlayerIsTheAuthoredOneThenTheTaggedThenTheRegistered)
{
    auto& early = Object::Create("Early").Add<ProximitySpot>();
    // The spot's search falls in this frame, with no player about. One tagged later therefore
    // stays unknown to it until SetPlayer names it.
    Step();
    Object& registered = Object::Create("Controller");
    PlayerLookup::Register(registered);
    EXPECT_EQ(PlayerLookup::Find(), &registered);
    Object& tagged = AddTaggedPlayer();
    EXPECT_EQ(PlayerLookup::Find(), &tagged);
    EXPECT_EQ(PlayerLookup::Find(&early.Owner()), &early.Owner());

    auto& manual = Object::Create("Manual").Add<ProximitySpot>();
    manual.autoFindPlayer = false;
    Step();
    EXPECT_FALSE(manual.IsPlayerInside());
    EXPECT_FALSE(early.IsPlayerInside()) << "a spot looks only once";
    early.SetPlayer(&tagged);
    Step();
    EXPECT_TRUE(early.IsPlayerInside());
}

TEST_F(SpotsTest, AShopClosedByHandStaysClosedUntilThePlayerReturns)
{
    Object& player = AddTaggedPlayer({0, 3, 0});
    auto& spot = Object::Create("Spot").Add<ShopSpot>();
    SpotPanel& panel = Object::Create("Panel").Add<SpotPanel>();
    spot.panel = panel;
    int openings = 0;
    panel.OnPanelShown.Subscribe(panel, [&] { ++openings; });

    Run(0.4);
    EXPECT_TRUE(panel.IsVisible());
    panel.CloseManually();
    Run(0.3);
    // The player is still inside, so after a close by hand even a direct call must not open the
    // panel.
    panel.Show(&spot);
    Run(0.4);
    EXPECT_FALSE(panel.IsVisible());

    // The player goes out, in and out again, as a height of 3 is still inside. Leaving lifts the
    // ban, returning makes the second opening, and the last exit shrinks the panel to nothing.
    for (const float height : {3.01f, 3.0f, 3.01f}) {
        player.SetPosition({0, height, 0});
        Run(0.4);
    }
    EXPECT_EQ(openings, 2);
    EXPECT_EQ(panel.Owner().LocalScale(), Vec3(0));
}

TEST_F(SpotsTest, ATapFindsLevelGroundUnlessTheInterfaceTakesIt)
{
    for (const bool mobile : {false, true}) {
        host.facts.isMobile = mobile;
        Restart();
        Ref<Object> ground;
        LoadScene([&] {
            Object::Create("EventSystem").Add<EventSystem>();
            Object& eye = Object::Create("Camera").Add<Camera>().Owner();
            eye.SetPosition({0, 10, 0});
            eye.SetRotation(Euler(90, 0, 0));
            ground = Object::Create("Ground");
            ground->Add<BoxCollider>().size = {20, 1, 20};
            UI::AddPanel(UI::AddScreen("Screen"), "Panel", UI::Span({0, 0}, {0.25f, 1}));
        });
        const Vec2 middle{640, 360};
        // The second point lies in the left quarter, under the panel, so the interface takes that
        // press and no tap is reported.
        for (const Vec2& point : {middle, Vec2(100, 360)}) {
            const auto send = [&](bool down) {
                host.MoveMouse(point);
                host.Send(mobile ? InputEvent(TouchChange{0, down ? TouchPhase::Began : TouchPhase::Ended, point})
                                 : InputEvent(MouseButtonChange{MouseButton::Left, down}));
                Step();
            };
            send(true);
            EXPECT_EQ(GroundTap::FreshPress(), point == middle ? std::optional(middle) : std::nullopt);
            Step();
            // A press is fresh for one frame only, even while it is still held.
            EXPECT_FALSE(GroundTap::FreshPress());
            send(false);
        }
        // The box is 1 high around the origin, so its top lies at 0.5.
        EXPECT_NEAR(GroundTap::GroundAt(middle).value().point.y, 0.5f, 1e-3f);
        // Tilted by 60 degrees, the ground is too steep to count as level.
        ground->SetRotation(Euler(60, 0, 0));
        EXPECT_FALSE(GroundTap::GroundAt(middle));
    }
}
