/*
 * Plays by trying a fixed list of chores from the top until one reports that it did something,
 * then starts again from the top in the next round. Each round first closes windows that may be
 * open; a PlayError is tallied and answered with a step aside. No plan is carried from one round
 * to the next, so the order of the list is the whole strategy.
 */
#include "tools/autoplay/autoplayer.hpp"

#include "engine/core/scene.hpp"
#include "services/shared/egg_tutorial_progress.hpp"
#include "tools/autoplay/chores.hpp"

#include <fmt/core.h>

namespace {

struct Chore {
    std::string_view name;
    bool (*attempt)(Playthrough&);
};

/// The most pressing first.
constexpr Chore AllChores[] = {
    {"placing Mubbles", Chores::PlaceMubble},
    {"swapping pets", Chores::SwapPets},
    {"filling the pen", Chores::FillPen},
    {"selling pets", Chores::SellSpares},
    {"hatching", Chores::HatchEgg},
    {"shopping", Chores::BuyTraining},
    {"shopping", Chores::BuyPenPlace},
    {"shopping", Chores::ExpandBase},
    {"shopping", Chores::BuySpeed},
    {"rebirth", Chores::BeReborn},
    {"robbing", Chores::RobCamp},
    {"training", Chores::TrainForNextZone},
    {"tending the base", Chores::TendBase},
    {"fetching Mubbles", Chores::FetchMubbles},
    {"training", Chores::Train},
};

/// The buttons that get rid of what opens by itself, and of what an interrupted chore leaves open.
constexpr std::string_view Dismissals[] = {"ConsentAccept", "RateNo",         "RateFeedbackClose", "RecoveryClose",
                                           "PetsClose",     "HatchListClose", "TrailShopClose",    "RebirthClose"};

} // namespace

void Autoplayer::DoNextChore()
{
    GameDriver& game = play.game;
    const double start = game.SecondsPlayed();
    std::string_view doing;
    CloseWindows();
    try {
        // Train stands last and returns true, so a round ends with a chore done unless one throws.
        for (const Chore& chore : AllChores) {
            doing = chore.name;
            if (chore.attempt(play))
                break;
        }
        setbacksInARow = 0;
    } catch (const PlayError& error) {
        ++setbacks[fmt::format("{}: {}", doing, error.what())];
        StepAside();
    }
    game.Step();
    // Closing windows and stepping aside count towards the chore too, and chores of the same name
    // share one sum.
    secondsSpent[doing] += game.SecondsPlayed() - start;

    const IEggTutorialProgress* tutorial = IEggTutorialProgress::Current();
    // The exchange comes last, so the flag is set only once the tutorial is completed, and the
    // note is made once.
    if (tutorial && tutorial->IsCompleted() && !std::exchange(isTutorialOver, true))
        play.Note("egg tutorial done");
}

bool Autoplayer::PlayUntil(const std::function<bool()>& condition, double maxSeconds)
{
    // The limit is checked between chores, so the last one may run past it.
    const double end = play.game.SecondsPlayed() + maxSeconds;
    while (!condition() && play.game.SecondsPlayed() < end)
        DoNextChore();
    return condition();
}

void Autoplayer::PlayFor(double seconds)
{
    PlayUntil([] { return false; }, seconds);
}

void Autoplayer::CloseWindows()
{
    for (const std::string_view name : Dismissals) {
        if (const Object* button = Scene::FindByName(name); button && GameDriver::CanClick(*button)) {
            play.game.Click(*button);
            play.game.Wait(0.5);
        }
    }
}

void Autoplayer::StepAside()
{
    // Each time another way, so that whatever stood in the way or over a button is soon passed.
    constexpr float TurnDegrees = 135;
    // Setbacks in a row head for 135, 270, 45, 180 degrees and so on: eight different directions
    // before one repeats.
    play.game.Steer(Euler(0, TurnDegrees * static_cast<float>(++setbacksInARow), 0) * WorldForward);
    play.game.Wait(0.25);
    play.game.Steer({});
    play.game.Wait(0.75);
}
