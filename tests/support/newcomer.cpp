#include "tests/support/newcomer.hpp"

#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "guidance/tutorials/arrow_path_generator.hpp"
#include "services/effects/tweeners.hpp"
#include "services/interaction/interaction_panel.hpp"

namespace {

const Object* FirstShownArrow()
{
    for (const Object* arrow : ArrowPathGenerator::Instance()->Owner().Children()) {
        if (arrow->IsActive() && arrow->Name() == "Arrow")
            return arrow;
    }
    return nullptr;
}

/// The element over or under which a finger can be seen bobbing.
const Object* FingeredElement()
{
    for (const UI::MoveTweener* bobbing : Scene::FindAll<UI::MoveTweener>()) {
        const Object& hand = bobbing->Owner();
        if (hand.Name() == "Hand" && hand.Get<Image>()->IsShown())
            return hand.Parent()->Parent();
    }
    return nullptr;
}

} // namespace

bool Newcomer::PlayUntil(const std::function<bool()>& done, double maxSeconds)
{
    for (const double end = Time::RealNow() + maxSeconds; !done() && Time::RealNow() < end;) {
        const Object* arrow = FirstShownArrow();
        if (arrow) {
            lastHeading = arrow->Forward();
            framesToRunOn = 20;
        }
        if (PressAtFinger() || (!arrow && HoldPrompt()))
            framesToRunOn = 0;
        else
            FollowArrows(framesToRunOn-- > 0 ? lastHeading : Vec3());
    }
    game.Steer({});
    return done();
}

bool Newcomer::PressAtFinger()
{
    const Ref<const Object> element = FingeredElement();
    if (!element || (element->Get<Button>() && !GameDriver::CanClick(*element)))
        return false;

    // The time it takes to look, in which windows finish opening and the camera its turn.
    game.Steer({});
    game.Wait(0.9);
    if (element && element == FingeredElement())
        game.TapScreen(element->Get<RectTransform>()->CenterOnScreen().value());
    return true;
}

bool Newcomer::HoldPrompt()
{
    const InteractionPanel& prompt = *InteractionPanel::Instance();
    const std::string action = prompt.actionText->text;
    if (!prompt.IsVisible() || (action != "Steal" && action != "Get" && action != "Place"))
        return false;

    game.Steer({});
    game.Wait(0.2);
    const double seconds = prompt.holdDuration + 0.1;
    if (!game.IsTouch()) {
        game.SetKey(Key::E, true);
        game.Wait(seconds);
        game.SetKey(Key::E, false);
    } else if (GameDriver::CanClick(*prompt.PanelRoot())) {
        game.Click(*prompt.PanelRoot(), seconds);
    }
    game.WaitUntil([&] { return !prompt.IsVisible(); }, 1);
    // They admire a Mubble that they have placed, which gives it time to earn something to collect.
    if (action == "Place")
        game.Wait(1);
    return true;
}

void Newcomer::FollowArrows(Vec3 heading)
{
    const Vec3 before = GameDriver::Player().Position();
    game.Steer(framesToEdge-- > 0 ? Euler(0, 80, 0) * heading : heading);
    game.Step();

    const float progress = glm::dot(GameDriver::Player().Position() - before, heading);
    framesBlocked = heading != Vec3() && framesToEdge < 0 && progress < 0.015f ? framesBlocked + 1 : 0;
    if (framesBlocked > 30)
        framesToEdge = 40;
}
