/*
 * Leads a first-time player from a treadmill ride to a rating prompt and on to the store page or a
 * mail. InitializeSession has to run before Begin, which listens for the milestones only if the
 * first-run flag is already set. An egg and a pet arm the prompt, a ride starts the countdown, and
 * the buttons then turn the first page into the stars or the feedback page.
 */
#include "guidance/notices/rate_panel.hpp"

#include "engine/core/assets.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/ui/button.hpp"
#include "heist/eggs/placed_egg.hpp"
#include "heist/pets/pet_pen.hpp"
#include "player/treadmills/treadmill_station.hpp"

namespace {

constexpr float PageSeconds = 0.3f;

// Held per run and not in the panel, because the start-up hook is static and has no panel to write
// to.
struct ThisRun {
    bool isFirstSession = false;
};

const RateAddresses& Addresses()
{
    return Assets::Require<RateAddresses>(RateAddresses::AssetName);
}

} // namespace

RateAddresses RateAddresses::Read(const Data& data)
{
    return {data.Get<std::string>("storePage"), data.Get<std::string>("feedbackMail")};
}

void RatePanel::InitializeSession()
{
    if (Preferences::GetInt(SessionStartedSaveKey) != 0)
        return;
    // Once the mark is saved, the preferences can no longer tell a first run, so the answer is
    // kept here for Begin.
    PerRun<ThisRun>().isFirstSession = true;
    Preferences::SetInt(SessionStartedSaveKey, 1);
    Preferences::Flush();
}

void RatePanel::OpenRatePanel()
{
    _back->SetActive(true);
    firstPage.Open(*_rateUsPanel, PageSeconds);
}

void RatePanel::OpenStars()
{
    TurnTo(*_rateUsStars);
}

void RatePanel::OpenFeedback()
{
    TurnTo(*_rateUsFeedback);
}

void RatePanel::CloseAll()
{
    _back->SetActive(false);
}

void RatePanel::OpenGamePage()
{
    // The two parts are joined without a separator, so the stored address has to end with whatever
    // must precede the identifier.
    Device::OpenUrl(Addresses().storePage + Device::AppIdentifier());
    CloseAll();
}

void RatePanel::OpenEmail()
{
    Device::OpenUrl("mailto:" + Addresses().feedbackMail + "?subject=Feedback");
    CloseAll();
}

void RatePanel::Begin()
{
    _openStars->Clicked.Subscribe(*this, &RatePanel::OpenStars);
    _openFeedback->Clicked.Subscribe(*this, &RatePanel::OpenFeedback);
    _closeStars->Clicked.Subscribe(*this, &RatePanel::CloseAll);
    _closeFeedback->Clicked.Subscribe(*this, &RatePanel::CloseAll);
    _requestEmail->Clicked.Subscribe(*this, &RatePanel::OpenEmail);
    _openGamePage->Clicked.Subscribe(*this, &RatePanel::OpenGamePage);
    if (PerRun<ThisRun>().isFirstSession)
        ListenForMilestones();
}

void RatePanel::ListenForMilestones()
{
    PlacedEgg::AnyOpeningStarted.Subscribe(*this, [this] { firstEggOpened = true; });
    if (PetPen* pen = PetPen::Instance() ? PetPen::Instance() : Scene::Find<PetPen>(Inactive::Include))
        pen->PetPlaced.Subscribe(*this, [this] { firstPetPlaced = true; });
    for (TreadmillStation* treadmill : Scene::FindAll<TreadmillStation>(Inactive::Include))
        treadmill->PlayerAttached.Subscribe(*this, &RatePanel::OnPlayerAttached);
}

void RatePanel::OnPlayerAttached(TreadmillStation& treadmill)
{
    // A ride begun before both milestones does not count, even if they are met during it: the
    // player has to attach again.
    if (!firstEggOpened || !firstPetPlaced || firstSessionPromptShown)
        return;
    treadmillDelayRoutine.Stop();
    treadmillDelayRoutine = StartRoutine(OpenAfterRide(treadmill));
}

Routine RatePanel::OpenAfterRide(Ref<TreadmillStation> treadmill)
{
    // Leaving early, or losing the treadmill, ends the routine with the prompt still unshown. A
    // ride of 2 seconds therefore opens nothing, and the next one counts from 0 again.
    for (float elapsed = 0; treadmill && treadmill->IsPlayerLocked();) {
        if (elapsed >= TreadmillPromptDelay) {
            firstSessionPromptShown = true;
            OpenRatePanel();
            co_return;
        }
        elapsed += Time::Delta();
        co_await NextFrame();
    }
}

void RatePanel::TurnTo(Object& page)
{
    // The first page can still be pressed while it shrinks.
    if (secondPage.IsAnimating())
        return;
    // Both take the same time, so the guard above lasts as long as the first page is shrinking. A
    // slower close would let a second press through.
    firstPage.Close(*_rateUsPanel, PageSeconds);
    secondPage.Open(page, PageSeconds);
}
