#include "scene/eggs/hatch_list.hpp"

#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "heist/eggs/egg_hatch_panel.hpp"
#include "heist/eggs/egg_hatch_row.hpp"
#include "heist/eggs/egg_pen.hpp"
#include "heist/eggs/placed_egg.hpp"
#include "scene/eggs/tutorial_finger.hpp"
#include "scene/hud_layout.hpp"
#include "scene/stage.hpp"
#include "sdk/tovask_sdk.hpp"
#include "services/ui/windows.hpp"

namespace {

// The list takes one half of the room for windows, its inner edge by the middle as a backpack's is, and leaves the
// other half to the pen. Where that half would reach over the counters, the columns of buttons or the jump button, it
// draws in towards the middle, and on a narrow screen the two halves nearly meet. It reaches down as far as the other
// windows do and up to just under the day and night clock, which it leaves whole.
constexpr float Top = Hud::DayClockTop + Hud::DayClock.y + Hud::Gap;
// As low as the tallest windows, 740 high, reach.
constexpr float Bottom = UI::ReferenceSize.y / 2 + Hud::WindowsLift - 740.0f / 2;
constexpr Vec2 WindowSize{680, UI::ReferenceSize.y - Top - Bottom};
constexpr float HalfAcross = 345;
constexpr float Lift = (Bottom - Top) / 2;
constexpr float HudGap = 12;
// Where a hatching shows, in metres: from the egg up past the pet at the top of its jump, and across the widest pet.
constexpr float RevealHeight = 2.2f;
constexpr float RevealWidth = 1.6f;

/// It stays open while an egg hatches, so it stands aside: it opens in the half that hides less of the eggs that are
/// ready and keeps to it, so that the next "Open" is where the finger left it. Only while a hatching that it would hide
/// plays does it step aside, over the counters or a column if it must, and it comes back once the pet is out.
class StandsAsideForTheReveal : public Component {
public:
    Ref<EggHatchPanel> list;
    Ref<RectTransform> window;

private:
    void Begin() override
    {
        pen = Scene::Find<EggPen>(Inactive::Include);
        list->PanelOpened.Subscribe(*this, [this] { OpenBeside(ReadyEggs()); });
        PlacedEgg::AnyOpeningStarted.Subscribe(*this, [this](PlacedEgg& egg) {
            if (list->IsOpen())
                hatching.emplace_back(egg);
        });
    }

    void Tick() override
    {
        std::erase_if(hatching, [](const Ref<PlacedEgg>& egg) { return !egg; });
        if (!list->IsOpen()) {
            hatching.clear();
            return;
        }
        std::vector<const PlacedEgg*> eggs;
        for (const Ref<PlacedEgg>& egg : hatching)
            eggs.push_back(egg.Get());
        const float target = eggs.empty() ? Middle(home, true) : Beside(eggs);
        if (target != goingTo)
            SlideTo(target);
    }

    /// Home, unless that hides a hatching: then the other half, or as far to either side as the list may go, whichever
    /// hides less of it, the nearest of those that hide as little.
    float Beside(const std::vector<const PlacedEgg*>& eggs) const
    {
        const float atHome = Middle(home, true);
        float best = atHome;
        float least = HiddenShare(eggs, atHome);
        if (least == 0)
            return atHome;
        for (const float across : {Middle(-home, true), Middle(-1, false), Middle(1, false)}) {
            const float hidden = HiddenShare(eggs, across);
            if (hidden < least || (hidden == least && std::abs(across - atHome) < std::abs(best - atHome))) {
                best = across;
                least = hidden;
            }
        }
        return best;
    }

    std::vector<const PlacedEgg*> ReadyEggs() const
    {
        std::vector<const PlacedEgg*> ready;
        if (pen) {
            std::ranges::copy_if(pen->PlacedEggs(), std::back_inserter(ready),
                                 [](const PlacedEgg* egg) { return egg && egg->IsReady() && !egg->IsOpening(); });
        }
        return ready;
    }

    void OpenBeside(const std::vector<const PlacedEgg*>& eggs)
    {
        hatching.clear();
        if (HiddenShare(eggs, Middle(-home, true)) < HiddenShare(eggs, Middle(home, true)))
            home = -home;
        // A slide cut short by a close is finished here.
        slide.Kill();
        goingTo = Middle(home, true);
        window->Owner().SetLocalPosition(DockedAt(goingTo));
    }

    void SlideTo(float middle)
    {
        slide.Kill();
        goingTo = middle;
        slide = Tweens::MoveLocal(window->Owner(), DockedAt(middle), 0.3f).Eased(Ease::OutCubic);
    }

    Vec3 DockedAt(float middle) const
    {
        return window->Owner().LocalPosition() + Vec3(middle - window->AnchoredPosition().x, 0, 0);
    }

    /// The middle of the list from the middle of the screen: at home, in one half (-1 for the left one) and clear of
    /// the counters and the columns of buttons; otherwise as far to that side as it may go. It never covers the
    /// joystick or the jump button, which on a phone reach up beside it.
    float Middle(float side, bool atHome) const
    {
        const RectTransform* canvas = Canvas();
        if (!canvas)
            return side * HalfAcross;
        const float halfScreen = canvas->Size().x / 2;
        const bool thumbsBeside = TovaskSDK::Device().IsMobile() && 2 * halfScreen >= Hud::NarrowBars;
        float left = thumbsBeside ? Hud::JoystickOnAPhone.x + Hud::JoystickSide / 2 : 0;
        float right = thumbsBeside ? Hud::JumpButtonReach(false) : 0;
        if (atHome) {
            left = std::max(left, Hud::CountersRight);
            right = std::max(right, Hud::RightColumnWidth);
        }
        const float leftmost = -halfScreen + left + HudGap + WindowSize.x / 2;
        const float rightmost = std::max(halfScreen - right - HudGap - WindowSize.x / 2, leftmost);
        if (!atHome)
            return side < 0 ? leftmost : rightmost;
        return side < 0 ? std::max(-HalfAcross, leftmost) : std::min(HalfAcross, rightmost);
    }

    const RectTransform* Canvas() const
    {
        const Object* parent = window->Owner().Parent();
        return parent ? parent->Get<RectTransform>() : nullptr;
    }

    /// How much of the eggs' hatchings the window would hide with its middle there, in eggs.
    float HiddenShare(const std::vector<const PlacedEgg*>& eggs, float across) const
    {
        const RectTransform* canvas = Canvas();
        const Camera* camera = Camera::Main();
        if (!canvas || !camera)
            return 0;
        const Vec2 middle = canvas->LocalRect().Center() + Vec2(across, Lift);
        const Rect covered{middle - WindowSize / 2.0f, middle + WindowSize / 2.0f};
        float hidden = 0;
        for (const PlacedEgg* egg : eggs) {
            if (const auto reveal = RevealOnCanvas(*canvas, *camera, egg->Owner().Position()))
                hidden += Area(Intersection(*reveal, covered)) / std::max(Area(*reveal), 1.0f);
        }
        return hidden;
    }

    static std::optional<Rect> RevealOnCanvas(const RectTransform& canvas, const Camera& camera, Vec3 egg)
    {
        const Vec3 foot = camera.WorldToScreenPoint(egg);
        const Vec3 top = camera.WorldToScreenPoint(egg + WorldUp * RevealHeight);
        if (foot.z <= 0 || top.z <= 0)
            return std::nullopt;
        const auto low = canvas.ScreenToLocal(Vec2(foot));
        const auto high = canvas.ScreenToLocal(Vec2(top));
        if (!low || !high)
            return std::nullopt;
        const Vec2 halfWidth(Length(*high - *low) * RevealWidth / RevealHeight / 2, 0);
        return Rect{glm::min(*low, *high) - halfWidth, glm::max(*low, *high) + halfWidth};
    }

    static Rect Intersection(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }
    static float Area(const Rect& rect)
    {
        const Vec2 size = glm::max(rect.Size(), Vec2(0));
        return size.x * size.y;
    }

    Ref<EggPen> pen;
    /// The eggs that began hatching while the list was open, until their pets are out.
    std::vector<Ref<PlacedEgg>> hatching;
    /// The half it opened in, -1 for the left one.
    float home = -1;
    float goingTo = 0;
    Tween slide;
};

/// The ad's icon is small, so that the longest words for opening now have the room for two lines beside it.
void MakeRoomForTwoLines(const UI::ButtonParts& skip)
{
    constexpr float IconSide = 62;
    constexpr float Margin = 14;
    skip.icon->Rectangle().Place(Anchor::Left, {Margin + IconSide / 2, 3}, Vec2(IconSide));
    RectTransform& words = skip.text->Rectangle();
    words.SetOffsetMin({Margin + IconSide + 4, words.OffsetMin().y});
    words.SetOffsetMax({-Margin + 2, words.OffsetMax().y});
    skip.text->wrap = true;
}

EggHatchRow& CreateRowTemplate()
{
    Object& card =
        UI::AddPanel(Object::CreateTemplate("HatchList"), "Row", UI::Sized({600, 136}), Palette::Card).Owner();
    EggHatchRow& row = card.Add<EggHatchRow>();
    UI::AddIcon(card, "Glow", UI::At(Anchor::Left, {60, 0}, Vec2(116)), Sprite("glow"));
    row.eggIcon = UI::AddIcon(card, "EggIcon", UI::At(Anchor::Left, {60, 2}, Vec2(92)));

    Text& timer =
        UI::AddText(card, "Timer", UI::Inset({.left = 168, .right = 294}), {}, {.size = 46, .alignment = Anchor::Left});
    UI::AddIcon(timer.Owner(), "Clock", UI::At(Anchor::Left, {-28, 0}, Vec2(48)), Sprite("clock"));
    row.timerText = timer;

    const UI::Placement right = UI::Pinned(Anchor::Right, {-12, 0}, {270, 116});
    const auto open = UI::AddButton(card, "Open", right, {.text = "Open", .fontSize = 46});
    const auto skip = UI::AddButton(card, "SkipTime", right,
                                    {.color = Palette::Yellow, .icon = "video", .text = "Open Now", .fontSize = 32});
    MakeRoomForTwoLines(skip);
    row.openButton = open.button;
    row.skipTime = skip.button;
    row.skipTimeText = skip.text;
    row.tutorialFinger = AddTutorialFinger(open.Owner(), UI::Pointing::Up);
    return row;
}

} // namespace

void BuildHatchList(const Stage& stage)
{
    const auto open = UI::AddMenuButton(stage.hud, "EggsButton", Hud::InRightColumn(-230),
                                        {.color = Palette::Orange, .icon = "egg", .label = "Eggs"});
    const auto window = UI::AddWindow(
        stage.menus, "HatchList", UI::At(Anchor::Center, {-HalfAcross, Lift}, WindowSize),
        {.title = "Growing Eggs", .icon = "egg", .accent = Palette::Orange, .closeName = "HatchListClose"});
    UI::AddIcon(window.body, "Watermark", UI::Sized(Vec2(260)), Sprite("egg")).color = Colors::White.WithAlpha(0.25f);

    EggHatchPanel& list = open.Owner().Add<EggHatchPanel>();
    list.panel = window.root;
    list.openButton = open.button;
    list.closeButton = window.close;
    list.readyIndicator = UI::AddBadge(open.Owner(), "ReadyIndicator");
    list.content = UI::AddScrollList(window.body).content;
    list.rowTemplate = CreateRowTemplate();
    // From the left, as the pets button stands below.
    list.tutorialFinger = AddTutorialFinger(open.Owner(), UI::Pointing::Right);

    StandsAsideForTheReveal& aside = open.Owner().Add<StandsAsideForTheReveal>();
    aside.list = list;
    aside.window = window.root.Get<RectTransform>();
}
