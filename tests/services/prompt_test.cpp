/*
 * Drives the interaction prompt as a player would, by walking between two triggers and holding a
 * key or a finger, and reads the panel's state and the names of the completed triggers. The
 * fixture starts the engine and builds a scene with a camera, a player, the prompt and the
 * triggers. Its helpers change one input and then let frames run, so each test is a timeline in
 * seconds. The spans are chosen to land in a certain phase of the panel's animations, and a few
 * tenths more or less would test another phase.
 */
#include "engine/platform/device.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "services/interaction/interaction_panel.hpp"
#include "services/interaction/interaction_trigger.hpp"
#include "services/text/game_localization.hpp"
#include "services/ui/widgets.hpp"
#include "tests/support/services_test.hpp"

namespace {

// The triggers stand at x = 0 and x = 4, so their radii overlap.
constexpr float AtFirst = -3;
// Two units from each trigger. AtFirst is 3 from the first and 7 from the second, and AtSecond is
// 2 from the second and 6 from the first.
constexpr float AtBoth = 2;
constexpr float AtSecond = 6;
constexpr float Away = 50;

class PromptTest : public ServicesTest {
protected:
    void SetUp() override
    {
        Start();
        Build();
    }

    // Loads a fresh scene and points the members at its objects, so a test can call it again in a
    // loop or after Restart. The player begins out of reach of both triggers. `completed` is not
    // cleared and keeps the names from earlier scenes.
    void Build()
    {
        LoadScene([this] {
            Object::Create("EventSystem").Add<EventSystem>();
            Object::Create("Camera").Add<Camera>().Owner().SetPosition({0, 3, -8});
            player = AddTaggedPlayer({Away, 0, 0});
            prompt = AddMainPrompt();
            first = AddTrigger("First", 0);
            second = AddTrigger("Second", 4);
        });
    }

    InteractionTrigger& AddTrigger(const std::string& name, float x)
    {
        auto& trigger = Object::Create(name).Add<InteractionTrigger>();
        trigger.Owner().SetPosition({x, 0, 0});
        trigger.SetData(name, 1500, InteractionType::Steal);
        // The callback keeps its own copy of the name, since it runs long after this call has
        // ended.
        trigger.onInteractionComplete.Subscribe(trigger, [this, name] { completed.push_back(name); });
        return trigger;
    }

    void StandAt(float x, double seconds)
    {
        player->SetPosition({x, 0, 0});
        Run(seconds);
    }

    // Sends one change of the key, which then stays as it is through later calls until another
    // change is sent.
    void KeyE(bool down, double seconds)
    {
        host.Send(KeyChange{Key::E, down});
        Run(seconds);
    }

    // An invisible panel is not enough: the closing animation must also have shrunk it to nothing.
    bool IsGone() const { return !prompt->IsVisible() && prompt->PanelRoot()->LocalScale() == Vec3(0); }
    float Fill() const { return prompt->fillImage->fillAmount; }

    Ref<Object> player;
    Ref<InteractionPanel> prompt;
    Ref<InteractionTrigger> first;
    Ref<InteractionTrigger> second;
    std::vector<std::string> completed;
};

} // namespace

TEST_F(PromptTest, ActsOnceAfterAFullHoldAndItsAnimation)
{
    StandAt(AtFirst, 0.2);
    EXPECT_FALSE(prompt->IsActiveForTrigger(first));
    Run(0.2);
    EXPECT_TRUE(prompt->IsActiveForTrigger(first));
    EXPECT_EQ(prompt->Owner().Position(), Vec3(0, 2, 0));

    // The bar is full after 1.85 s, but the event comes only when the completion animation ends,
    // within the next 0.1 s. The key stays down for the 3 s after that and must not start a second
    // hold.
    KeyE(true, 1.85);
    EXPECT_EQ(Fill(), 1);
    EXPECT_TRUE(completed.empty());
    Run(0.1);
    EXPECT_EQ(completed, std::vector<std::string>{"First"});
    Run(3);
    EXPECT_EQ(completed.size(), 1u);
    EXPECT_TRUE(IsGone());
}

TEST_F(PromptTest, ShowsThePriceOnlyForASaleAndFollowsTheLanguage)
{
    StandAt(AtFirst, 0.4);
    EXPECT_FALSE(prompt->valueText->Owner().IsActive());
    // The trigger held 1500 as a Steal too, and no price was shown. SetData changes the trigger,
    // and RefreshIfActive then brings the open panel up to date.
    first->SetData("Lion", 1500, InteractionType::Sell);
    prompt->RefreshIfActive(first);
    EXPECT_TRUE(prompt->valueText->Owner().IsActive());
    EXPECT_EQ(prompt->valueText->text, "$1.5K");

    GameLocalization::SetLanguage(GameLanguage::German);
    EXPECT_EQ(prompt->actionText->text, "Verkaufen:");
    EXPECT_EQ(prompt->nameText->text, "Lion");
}

TEST_F(PromptTest, GrowsUpwardFromWhereItStandsToReadAsLargeAsTheScreen)
{
    StandAt(AtFirst, 0.4);
    const RectTransform& card = *prompt->PanelRoot()->Get<RectTransform>();
    // From the point it floats at to the middle of its bottom edge.
    const auto lift = [&] {
        const Vec2 bottom(card.LocalRect().Center().x, card.LocalRect().min.y);
        return Distance(Vec3(card.Owner().WorldMatrix() * Vec4(bottom, 0, 1)), prompt->Owner().Position());
    };
    // The pixels of a unit up the name, as a share of those of a unit of the screen's interface.
    const auto unitShown = [&] {
        const RectTransform& name = prompt->nameText->Rectangle();
        // The points lie 10 units apart on the name, so a tenth of their distance in pixels is one
        // unit.
        const float pixels = glm::distance(*name.LocalToScreen({0, 0}), *name.LocalToScreen({0, 10})) / 10;
        return pixels / glm::min(Screen::Size().x / UI::ReferenceSize.x, Screen::Size().y / UI::ReferenceSize.y);
    };
    Object& camera = Camera::Main()->Owner();
    camera.SetPosition({0, 4, -2.5f});
    Run(0.1);
    // So near the camera the name already reads larger than the interface, and the scale and lift
    // taken here are the measure for the views from farther off.
    EXPECT_GT(unitShown(), 1) << "near, at its own size";
    const float ownScale = prompt->Owner().LocalScale().y;
    const float standsAt = lift();

    // Farther away the scale must grow until a unit of the name matches one of the screen, within
    // 0.999 to 1.05. The lift must stay the same, which it would not if the card grew from its
    // middle.
    for (const float metres : {8.0f, 20.0f}) {
        camera.SetPosition({0, 4, -metres});
        Run(0.1);
        EXPECT_GT(prompt->Owner().LocalScale().y, ownScale) << metres;
        EXPECT_GE(unitShown(), 0.999f) << metres;
        EXPECT_LT(unitShown(), 1.05f) << metres;
        EXPECT_NEAR(lift(), standsAt, 1e-3f) << metres;
    }

    const float height = card.Size().y;
    first->SetData("Uncommon Titan Temple Egg (00:49)", 0, InteractionType::Open);
    prompt->RefreshIfActive(first);
    Step();
    EXPECT_EQ(prompt->nameText->Layout().lineCount, 2);
    EXPECT_GT(card.Size().y, height) << "a name on two lines";
    EXPECT_NEAR(lift(), standsAt, 1e-3f);
}

TEST_F(PromptTest, AQuickSecondPressKeepsTheProgressOnlyUntilTheBarHasDrained)
{
    StandAt(AtFirst, 0.4);
    KeyE(true, 1);
    KeyE(false, 0.05);
    KeyE(true, 0.25);
    // A hold of 1.85 s fills the bar, so a kept second would leave it far above 0.15. The low
    // value shows that the bar drained, and that the second press then counts from the start.
    EXPECT_GT(Fill(), 0);
    EXPECT_LT(Fill(), 0.15f);
}

TEST_F(PromptTest, LeavingDuringTheCompletionCancelsIt)
{
    StandAt(AtFirst, 0.4);
    // This reaches the completion animation but not its end, as even 1.85 s completes nothing.
    // Walking off now must keep the event from firing.
    KeyE(true, 1.7);
    StandAt(Away, 1);
    EXPECT_TRUE(completed.empty());
    EXPECT_TRUE(IsGone());
}

TEST_F(PromptTest, GoesAwayWhenItsTriggerIsLeftOrLost)
{
    // After 0.1 s the prompt is still appearing, and after 0.5 s it is fully up.
    for (const double after : {0.1, 0.5}) {
        const std::function<void()> losses[] = {[&] {
                                                    player->SetPosition({Away, 0, 0});
                                                },
                                                [&] { first->Owner().Destroy(); },
                                                [&] { first->Owner().SetActive(false); }};
        for (const auto& lose : losses) {
            // Each loss spoils the scene, so it is built anew. The callbacks go through the
            // fixture's members and so reach the new player and trigger.
            Build();
            StandAt(AtFirst, after);
            lose();
            Run(0.5);
            EXPECT_TRUE(IsGone()) << "loss " << &lose - losses << " after " << after;
        }
    }
}

TEST_F(PromptTest, ServesATriggerThatAskedDuringAnAnimation)
{
    StandAt(AtFirst, 0.1);
    StandAt(AtBoth, 0.6);
    EXPECT_TRUE(prompt->IsActiveForTrigger(second)) << "while appearing";

    StandAt(Away, 0.1);
    StandAt(AtFirst, 0.5);
    EXPECT_TRUE(prompt->IsActiveForTrigger(first)) << "while disappearing";

    KeyE(true, 1.6);
    StandAt(AtBoth, 0.7);
    EXPECT_TRUE(prompt->IsActiveForTrigger(second)) << "while completing";
    EXPECT_EQ(completed, std::vector<std::string>{"First"});

    // The second trigger asks while the panel is disappearing and is left 0.05 s later, so its
    // request must not bring the panel back.
    StandAt(Away, 0.05);
    StandAt(AtSecond, 0.05);
    StandAt(Away, 0.2);
    EXPECT_TRUE(IsGone()) << "but not one that the player has left again";
}

TEST_F(PromptTest, AHoldMovesToTheNextTriggerOnlyWhileTheKeyIsDown)
{
    for (const bool keepsHolding : {false, true}) {
        Build();
        StandAt(AtFirst, 0.4);
        KeyE(true, 0.5);
        StandAt(AtBoth, 0.1);
        // With true the key has been down since the first trigger, and the time is enough for a
        // whole hold at the second. With false it is released after 0.1 s there, and neither
        // trigger completes.
        KeyE(keepsHolding, 2.3);
        EXPECT_EQ(completed, keepsHolding ? std::vector<std::string>{"Second"} : std::vector<std::string>{});
    }
}

TEST_F(PromptTest, HidingEveryFrameStillEnds)
{
    StandAt(AtFirst, 0.4);
    // If each call started the closing animation again, the scale would never reach zero. Twenty
    // frames are a third of a second.
    for (int frame = 0; frame < 20; ++frame) {
        prompt->Hide();
        Step();
    }
    EXPECT_TRUE(IsGone());
}

TEST_F(PromptTest, OnAPhoneOnlyAFingerHoldsIt)
{
    host.facts.isMobile = true;
    // The engine was already started by SetUp, so the mobile flag needs a new run, and the new run
    // needs its scene.
    Restart();
    Build();
    StandAt(AtFirst, 0.4);
    KeyE(true, 2);
    EXPECT_EQ(Fill(), 0);

    const Vec2 centre = prompt->PanelRoot()->Get<RectTransform>()->CenterOnScreen().value();
    host.Send(TouchChange{0, TouchPhase::Began, centre});
    Run(2);
    EXPECT_EQ(completed.size(), 1u);
}
