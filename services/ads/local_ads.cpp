#include "services/ads/local_ads.hpp"

#include "engine/core/time.hpp"
#include "engine/platform/device.hpp"
#include "sdk/tovask_sdk.hpp"
#include "services/effects/small_effects.hpp"
#include "services/ui/windows.hpp"

namespace {

constexpr float RewardSeconds = 3;

/// The placeholder on the screen. Its time runs only while the player can see it.
///
/// A real ad sends the game to the background, which stops its clock. This one asks the platform SDK for that, so that
/// a pause which begins or ends under the card cannot start the clock behind it.
class AdCard : public Component {
public:
    Ref<Image> bar;
    std::function<void()> rewardEarned;
    std::function<void()> closed;

    void Close()
    {
        TovaskSDK::Time().SetScale(timeScaleBefore);
        Owner().SetActive(false);
        Owner().Destroy();
        closed();
    }

private:
    void Wake() override
    {
        timeScaleBefore = TovaskSDK::Time().Scale();
        TovaskSDK::Time().SetScale(0);
    }

    void OnPauseChanged(bool paused) override { inBackground = paused; }

    void Tick() override
    {
        if (inBackground || !Device::HasFocus())
            return;
        // A frame that spans a stay in the background was not watched either.
        secondsWatched += std::min(Time::RealDelta(), 0.5f);
        bar->fillAmount = Clamp01(secondsWatched / RewardSeconds);
        if (secondsWatched >= RewardSeconds) {
            rewardEarned();
            Close();
        }
    }

    float secondsWatched = 0;
    float timeScaleBefore = 1;
    bool inBackground = false;
};

AdCard& BuildCard()
{
    Object& screen = UI::AddScreen("PlaceholderAd", UI::SystemDialogOrder);
    screen.MakePersistent();
    const UI::WindowStyle style{
        .title = "Placeholder ad", .accent = Palette::Purple, .closeName = "AdClose", .isMenu = false};
    // In the middle, over the game that it dims and stops.
    const auto window = UI::AddWindow(UI::AddDimmer(screen, "Dimmer"), "Window", UI::Sized({1000, 760}), style);

    Object& stage = UI::AddRect(window.body, "Stage", UI::FromTop(0, 340));
    Image& backdrop = UI::AddPlate(stage, "Backdrop", UI::Fill(7), Colors::White, "studs");
    backdrop.type = ImageType::Tiled;
    backdrop.material = ImageMaterial::Rainbow;
    backdrop.Owner().Add<UIRainbowTiledScale>();
    UI::AddPlate(stage, "Frame", UI::Fill(), Palette::Ink, "frame");
    Image& rays = UI::AddIcon(stage, "Rays", UI::Sized(Vec2(336)), Sprite("rays"));
    rays.Owner().Add<GlowRotator>([](GlowRotator& rotator) { rotator.rotationSpeed = 45; });
    UI::AddIcon(stage, "Icon", UI::Sized(Vec2(200)), Sprite("video"));
    // Three lines in the longest languages, set apart as far as their accents need.
    UI::AddLabel(window.body, "Note", UI::FromBottom(70, 182, 16),
                 "This is a placeholder, not a real ad. Wait for the bar to fill to get your reward.", {.wrap = true});

    AdCard& card = screen.Add<AdCard>();
    card.bar = UI::AddBar(window.body, "Progress", UI::FromBottom(0, 60));
    window.close->Clicked.Subscribe(card, &AdCard::Close);
    return card;
}

class PlaceholderAd final : public IRewardedAd {
public:
    void Listen(Notices listeners) override { notices = std::move(listeners); }
    bool CanShow() const override { return !spent; }
    void Destroy() override { spent = true; }

    void Show(std::function<void()> rewardEarned) override
    {
        spent = true;
        AdCard& card = BuildCard();
        card.rewardEarned = std::move(rewardEarned);
        card.closed = notices.closed;
        notices.paid(AdValue{.micros = 0, .currencyCode = "USD", .precision = AdValue::Precision::Unknown});
    }

private:
    Notices notices;
    bool spent = false;
};

} // namespace

void LocalAds::LoadRewarded(const std::string& /*adUnitId*/, Loaded loaded)
{
    loaded(std::make_shared<PlaceholderAd>(), std::nullopt);
}
