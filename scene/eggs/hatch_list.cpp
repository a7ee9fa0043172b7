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
#include "services/ui/windows.hpp"

namespace {

// The list takes one half of the room for windows, its inner edge by the middle as a backpack's is, and leaves the
// other half to the pen.
constexpr Vec2 WindowSize{680, 740};
constexpr float HalfAcross = 345;
constexpr float Lift = 110;
// Where a hatching shows, in metres: from the egg up past the pet at the top of its jump, and across the pet.
constexpr float RevealHeight = 2.2f;
constexpr float RevealWidth = 1.2f;

/// It stays open while an egg hatches, so it stands aside: it opens in the half that hides less of the eggs that are
/// ready, and moves across to the other half when an egg starts hatching behind it.
class StandsAsideForTheReveal : public Component {
public:
    Ref<EggHatchPanel> list;
    Ref<RectTransform> window;

private:
    void Begin() override
    {
        pen = Scene::Find<EggPen>(Inactive::Include);
        list->PanelOpened.Subscribe(*this, [this] { StandAside(ReadyEggs(), false); });
        PlacedEgg::AnyOpeningStarted.Subscribe(*this, [this](const PlacedEgg& egg) {
            if (list->IsOpen())
                StandAside({&egg}, true);
        });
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

    void StandAside(const std::vector<const PlacedEgg*>& eggs, bool moving)
    {
        const float side = window->AnchoredPosition().x < 0 ? -1.0f : 1.0f;
        const float target = HiddenShare(eggs, -side) < HiddenShare(eggs, side) ? -side : side;
        if (moving && target == side)
            return;
        // A slide cut short by a close is finished at the next opening.
        slide.Kill();
        Object& root = window->Owner();
        const Vec3 docked = root.LocalPosition() + Vec3(target * HalfAcross - window->AnchoredPosition().x, 0, 0);
        if (moving)
            slide = Tweens::MoveLocal(root, docked, 0.3f).Eased(Ease::OutCubic);
        else
            root.SetLocalPosition(docked);
    }

    /// How much of the eggs' hatchings the window would hide on that side, in eggs.
    float HiddenShare(const std::vector<const PlacedEgg*>& eggs, float side) const
    {
        const RectTransform* canvas = window->Owner().Parent()->Get<RectTransform>();
        const Camera* camera = Camera::Main();
        if (!canvas || !camera)
            return 0;
        const Vec2 middle = canvas->LocalRect().Center() + Vec2(side * HalfAcross, Lift);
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
