#pragma once

#include "engine/core/single_instance.hpp"
#include "services/effects/pop_up.hpp"

class Button;
class Data;
class TreadmillStation;

/// Where the rating prompt sends the player.
struct RateAddresses {
    static constexpr std::string_view AssetName = "RateAddresses";

    /// The application's identifier is appended.
    std::string storePage;
    std::string feedbackMail;

    static RateAddresses Read(const Data& data);
};

/// Asks once, on the very first run, whether the player likes the game: after an egg has been opened and a pet placed,
/// a few seconds into a treadmill ride. Every page and button must be wired.
class RatePanel : public Component, public SingleInstance<RatePanel> {
public:
    /// In the engine's preferences, not in the save store.
    static constexpr std::string_view SessionStartedSaveKey = "rate_panel_session_started_v1";
    /// Seconds of game time.
    static constexpr float TreadmillPromptDelay = 3;

    /// Holds the three pages.
    Ref<Object> _back;
    Ref<Object> _rateUsPanel;
    Ref<Object> _rateUsStars;
    Ref<Object> _rateUsFeedback;
    Ref<Button> _openStars;
    Ref<Button> _closeStars;
    Ref<Button> _openFeedback;
    Ref<Button> _closeFeedback;
    Ref<Button> _requestEmail;
    Ref<Button> _openGamePage;

    /// The start-up hook: finds out whether this is the first run, and sees to it that no later one is.
    static void InitializeSession();

    void OpenRatePanel();
    void OpenStars();
    void OpenFeedback();
    void CloseAll();
    void OpenGamePage();
    void OpenEmail();

private:
    void Wake() override { ClaimInstance(); }
    void Begin() override;

    void ListenForMilestones();
    void OnPlayerAttached(TreadmillStation& treadmill);
    Routine OpenAfterRide(Ref<TreadmillStation> treadmill);
    void TurnTo(Object& page);

    bool firstEggOpened = false;
    bool firstPetPlaced = false;
    bool firstSessionPromptShown = false;
    RoutineHandle treadmillDelayRoutine;
    PopUp firstPage;
    PopUp secondPage;
};
