#include "engine/core/assets.hpp"
#include "engine/core/scene.hpp"
#include "engine/platform/device.hpp"
#include "engine/render/bitmap.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/font.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/image_mesh.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/vector_picture.hpp"
#include "guidance/notices/rate_panel.hpp"
#include "guidance/tutorials/egg_tutorial_manager.hpp"
#include "guidance/tutorials/tutorial_arrow_manager.hpp"
#include "heist/camps/day_night_cycle_controller.hpp"
#include "heist/camps/egg_game_hud.hpp"
#include "heist/eggs/egg_inventory.hpp"
#include "heist/eggs/egg_pen.hpp"
#include "heist/eggs/placed_egg.hpp"
#include "heist/pets/pet_sell_prompt.hpp"
#include "mubbles/base/base_slot.hpp"
#include "mubbles/catalog/mubble_database.hpp"
#include "mubbles/catalog/mubble_pickup.hpp"
#include "mubbles/catalog/rare_mubble_spawn_zone.hpp"
#include "mubbles/waves/mubble_recovery_panel.hpp"
#include "scene/layout.hpp"
#include "services/effects/tweeners.hpp"
#include "services/interaction/hold_prompt.hpp"
#include "services/interaction/prompt_room.hpp"
#include "services/text/game_localization.hpp"
#include "services/text/language_selection_button.hpp"
#include "services/ui/menu_window.hpp"
#include "services/ui/signs.hpp"
#include "tests/support/journey_test.hpp"
#include "tests/support/newcomer.hpp"
#include "tools/driver/late_game.hpp"
#include "tools/driver/moves.hpp"

#include <algorithm>
#include <functional>
#include <regex>

namespace {

std::optional<Rect> OnScreen(const RectTransform& rect, const Rect& local)
{
    const auto a = rect.LocalToScreen(local.min);
    const auto b = rect.LocalToScreen(local.max);
    if (!a || !b)
        return std::nullopt;
    return Rect{glm::min(*a, *b), glm::max(*a, *b)};
}

std::optional<Rect> OnScreen(const Object& object)
{
    const auto* rect = object.Get<RectTransform>();
    return rect ? OnScreen(*rect, rect->LocalRect()) : std::nullopt;
}

/// Where a label's letters must stay: on the face of the button it is written on, inside the button's ink line. None
/// for a label that is on no button, or on a plate of its own on one, such as a key cap.
std::optional<Rect> FaceUnder(const Text& label)
{
    for (const Object* step = label.Owner().Parent(); step; step = step->Parent()) {
        const Image* plate = step->Get<Image>();
        if (!plate)
            continue;
        if (!step->Get<Button>())
            return std::nullopt;
        const VectorPicture* frame =
            plate->type == ImageType::Sliced ? VectorPicture::Find(plate->sprite.Name()) : nullptr;
        const float ink = frame ? frame->outline * plate->spriteScale : 0;
        const RectTransform& rect = plate->Rectangle();
        return OnScreen(rect, Padding::All(ink).Inside(rect.LocalRect()));
    }
    return std::nullopt;
}

bool Within(const Rect& inner, const Rect& outer)
{
    constexpr float Tolerance = 0.5f;
    return inner.min.x >= outer.min.x - Tolerance && inner.min.y >= outer.min.y - Tolerance &&
           inner.max.x <= outer.max.x + Tolerance && inner.max.y <= outer.max.y + Tolerance;
}

bool Overlap(const Rect& a, const Rect& b)
{
    constexpr float Touching = 1;
    return a.min.x < b.max.x - Touching && b.min.x < a.max.x - Touching && a.min.y < b.max.y - Touching &&
           b.min.y < a.max.y - Touching;
}

bool IsInside(const Object& inner, const Object& outer)
{
    for (const Object* step = &inner; step; step = step->Parent()) {
        if (step == &outer)
            return true;
    }
    return false;
}

/// Where an image of a button is drawn: the middle of its rectangle, for one that keeps its proportions.
std::optional<Rect> DrawnOnScreen(const Image& image)
{
    const RectTransform& rect = image.Rectangle();
    UiMesh mesh;
    const Rect local = image.preserveAspect && image.sprite
                           ? ImageMesher(mesh, image.sprite, image.color).FitInto(rect.LocalRect())
                           : rect.LocalRect();
    return OnScreen(rect, local);
}

/// The icon on the button that a label is written on, if it has one and shows it.
const Image* IconBeside(const Text& label)
{
    for (const Object* step = label.Owner().Parent(); step; step = step->Parent()) {
        if (step->Get<Button>()) {
            const Object* icon = step->FindChild("Icon");
            const Image* image = icon ? icon->Get<Image>() : nullptr;
            return image && image->IsShown() ? image : nullptr;
        }
    }
    return nullptr;
}

/// The height of a capital on the final image, in pixels.
float CapitalPixels(const Text& label)
{
    const RectTransform& rect = label.Rectangle();
    const auto base = rect.LocalToScreen({0, 0});
    const auto up = rect.LocalToScreen({0, label.Layout().fontSize * Font::Get().CapitalHeight()});
    return base && up ? glm::distance(*base, *up) : 0;
}

/// Whether a player must read it to play: it is on the screen, in the HUD or a window, or on a prompt in the world.
bool MustBeRead(const Text& label)
{
    const Canvas* canvas = label.Owner().GetInParents<Canvas>();
    if (canvas && const_cast<Canvas*>(canvas)->Root().space == CanvasSpace::Screen)
        return true;
    for (const Object* step = &label.Owner(); step; step = step->Parent()) {
        if (step->Get<HoldPrompt>() || step->Get<PetSellPrompt>())
            return true;
    }
    return false;
}

/// Where the painted letters of each line of a label lie, top line first, in its local space.
std::vector<Rect> InkOfLines(const Text& label)
{
    const TextLayout& layout = label.Layout();
    const TextLook::Reach reach = label.look.InkReach();
    std::vector<Rect> lines;
    float baseline = std::numeric_limits<float>::max();
    for (const PlacedGlyph& placed : layout.glyphs) {
        const Rect& shape = placed.glyph->shape.Extent();
        const Rect ink{placed.origin + (shape.min - Vec2(reach.side, reach.down)) * layout.fontSize,
                       placed.origin + (shape.max + Vec2(reach.side, reach.up)) * layout.fontSize};
        if (placed.origin.y < baseline - 0.5f) {
            lines.push_back(ink);
            baseline = placed.origin.y;
        } else {
            lines.back() = {glm::min(lines.back().min, ink.min), glm::max(lines.back().max, ink.max)};
        }
    }
    return lines;
}

/// Any of the tails of a path, in which each "*" stands for any part of one step, and "|" parts one tail from the next.
std::regex PathPattern(std::string_view tails)
{
    std::string expression = "(^|.*/)(";
    for (const char c : tails)
        expression += c == '*'                                                              ? std::string("[^/]*")
                      : c == '|'                                                            ? std::string("|")
                      : std::string_view(".^$()[]{}+?\\").find(c) != std::string_view::npos ? std::string("\\") + c
                                                                                            : std::string(1, c);
    return std::regex(expression + ")$");
}

/// The buttons of the screen canvas that is always there, with where they are.
std::vector<std::pair<const Object*, Rect>> HudButtons()
{
    std::vector<std::pair<const Object*, Rect>> buttons;
    for (const Button* button : Scene::FindAll<Button>()) {
        Canvas* canvas = button->Owner().GetInParents<Canvas>();
        const auto rect = OnScreen(button->Owner());
        if (canvas && canvas->Root().space == CanvasSpace::Screen && canvas->Root().sortOrder == 0 && rect)
            buttons.emplace_back(&button->Owner(), *rect);
    }
    return buttons;
}

/// Each on the screen, and none over another unless it is part of it.
void ExpectApartOnScreen(const std::vector<std::pair<const Object*, Rect>>& shown)
{
    const Rect screen{{-1, -1}, Screen::Size() + Vec2(1)};
    for (auto a = shown.begin(); a != shown.end(); ++a) {
        EXPECT_TRUE(screen.Contains(a->second.min) && screen.Contains(a->second.max)) << a->first->Path();
        for (auto b = a + 1; b != shown.end(); ++b) {
            if (!IsInside(*a->first, *b->first) && !IsInside(*b->first, *a->first)) {
                EXPECT_FALSE(Overlap(a->second, b->second)) << a->first->Path() << " and " << b->first->Path();
            }
        }
    }
}

/// Whether a board or sign in the world is being shown, by its plate; a sheet without one, such as the cash on a slot's
/// pad, by whatever it shows.
bool IsUp(const char* sheet)
{
    const Object& root = GameDriver::Named(sheet);
    if (const Object* plate = root.FindChild("Plate"))
        return plate->Get<Image>()->IsShown();
    return std::ranges::any_of(root.GetAllInChildren<Graphic>(), [](const Graphic* shown) { return shown->IsShown(); });
}

/// What stays in the top corners of the screen, the counters and the columns of buttons, with the rest of the buttons
/// and those of these sheets in the world that are up.
std::vector<std::pair<const Object*, Rect>> CornerAnd(const std::vector<const char*>& sheets)
{
    std::vector<std::pair<const Object*, Rect>> shown = HudButtons();
    for (const char* counter : {"CashCounter", "SpeedCounter"})
        shown.emplace_back(&GameDriver::Named(counter), *OnScreen(GameDriver::Named(counter)));
    for (const char* sheet : sheets) {
        if (IsUp(sheet))
            shown.emplace_back(&GameDriver::Named(sheet), *OnScreen(GameDriver::Named(sheet)));
    }
    return shown;
}

/// What stands over the world at the top of the screen: the buttons, the counters and the clock, and the notices up.
std::vector<std::pair<const Object*, Rect>> HudAndNotices()
{
    std::vector<std::pair<const Object*, Rect>> shown = HudButtons();
    for (const char* fixed : {"DayClock", "CashCounter", "SpeedCounter"})
        shown.emplace_back(&GameDriver::Named(fixed), *OnScreen(GameDriver::Named(fixed)));
    for (const Object* notice : GameDriver::Named("Notices").Children()) {
        if (notice->IsActive())
            shown.emplace_back(notice, *OnScreen(*notice));
    }
    return shown;
}

/// Where the hand of each tutorial's finger that shows over the world is drawn, all the way that it bobs. One on a
/// window lies over what the window hides.
std::vector<std::pair<const Object*, Rect>> HandsShown()
{
    std::vector<std::pair<const Object*, Rect>> hands;
    for (const Image* image : Scene::FindAll<Image>()) {
        if (!image->sprite.Name().starts_with("finger") || !image->IsShown() ||
            image->Owner().GetInParents<MenuWindow>())
            continue;
        const Rect drawn = *DrawnOnScreen(*image);
        Rect reach = drawn;
        const auto* bob = image->Owner().Get<UI::MoveTweener>();
        const auto* frame = image->Owner().Parent()->Get<RectTransform>();
        for (const Vec2& end : {Vec2(), bob ? Vec2(bob->targetPosition) : Vec2()}) {
            const Vec2 shift =
                *frame->LocalToScreen(end - image->Rectangle().AnchoredPosition()) - *frame->LocalToScreen({});
            reach = {glm::min(reach.min, drawn.min + shift), glm::max(reach.max, drawn.max + shift)};
        }
        hands.emplace_back(&image->Owner(), reach);
    }
    return hands;
}

/// Whether all of a board or sign in the world is being shown on the screen, and where.
std::optional<Rect> InSight(const char* sheet)
{
    const Rect screen{{-1, -1}, Screen::Size() + Vec2(1)};
    const auto rect = IsUp(sheet) ? OnScreen(GameDriver::Named(sheet)) : std::nullopt;
    return rect && screen.Contains(rect->min) && screen.Contains(rect->max) ? rect : std::nullopt;
}

/// No finger of a tutorial but a sheet's own lies on the words of a board or sign that is up, even in part.
void ExpectNoFingerOnTheWords(const std::vector<const char*>& sheets)
{
    const std::vector<std::pair<const Object*, Rect>> hands = HandsShown();
    for (const char* sheet : sheets) {
        const Object& root = GameDriver::Named(sheet);
        if (!IsUp(sheet))
            continue;
        for (const Text* words : root.GetAllInChildren<Text>()) {
            const auto ink = words->IsShown() ? OnScreen(words->Rectangle(), words->InkRect()) : std::nullopt;
            for (const auto& [hand, where] : hands) {
                EXPECT_FALSE(ink && !IsInside(*hand, root) && Overlap(*ink, where))
                    << hand->Path() << " lies on " << words->text << " of " << sheet;
            }
        }
    }
}

/// The same in every language, some of which take more room for the words, and then the game's own again.
void ExpectNoFingerOnTheWordsInEachLanguage(GameDriver& game, const std::vector<const char*>& sheets)
{
    const GameLanguage shown = GameLocalization::Current();
    for (int language = 0; language < GameLanguageCount; ++language) {
        GameLocalization::SetLanguage(static_cast<GameLanguage>(language));
        game.Step();
        SCOPED_TRACE(LanguageSelectionButton::ButtonNames[static_cast<std::size_t>(language)]);
        ExpectNoFingerOnTheWords(sheets);
    }
    GameLocalization::SetLanguage(shown);
    game.Step();
}

/// Each board or sign that is up and on the screen is clear of the HUD and the notices, and of the fingers; those that
/// must be in sight are also up and on the screen.
void ExpectClearOfTheHud(const std::vector<const char*>& sheets, bool mustBeInSight)
{
    const std::vector<std::pair<const Object*, Rect>> hud = HudAndNotices();
    for (const char* sheet : sheets) {
        const auto rect = InSight(sheet);
        EXPECT_TRUE(rect || !mustBeInSight) << sheet << " is out of sight";
        for (const auto& [over, where] : hud) {
            EXPECT_FALSE(rect && Overlap(*rect, where)) << sheet << " is under " << over->Path();
        }
    }
    ExpectNoFingerOnTheWords(sheets);
}

/// The colour drawn at a point of an element, given as a share of its rectangle across and up, and that of the point
/// this many pixels to the right of it.
std::array<Vec3, 2> ColorsAt(const Bitmap& picture, const Object& element, Vec2 share, float besideIt)
{
    const RectTransform& rect = *element.Get<RectTransform>();
    const Vec2 point = *rect.LocalToScreen(rect.LocalRect().min + share * rect.LocalRect().Size());
    const auto colorAt = [&](Vec2 pixel) {
        const std::uint8_t* rgba =
            picture.At(static_cast<int>(pixel.x), picture.height - 1 - static_cast<int>(pixel.y));
        return Vec3(rgba[0], rgba[1], rgba[2]);
    };
    const float right = OnScreen(element)->max.x;
    return {colorAt(point), colorAt({right + besideIt, point.y})};
}

/// How much of an element shows, by the groups that fade it and those above them.
float ShownShare(const Object& element)
{
    float share = element.IsActive() ? 1.0f : 0.0f;
    for (const Object* step = &element; step; step = step->Parent()) {
        if (const CanvasGroup* group = step->Get<CanvasGroup>())
            share *= group->alpha;
    }
    return share;
}

/// The main prompt's card on the screen, while it is up.
std::optional<Rect> MainPromptOnScreen()
{
    const HoldPrompt& prompt = *GameDriver::Named("InteractionPanel").Get<HoldPrompt>();
    return prompt.PanelRoot()->LocalScale().x > 0 ? OnScreen(*prompt.PanelRoot()) : std::nullopt;
}

/// A step of a tutorial and what it points at.
struct PointingStep {
    const char* name;
    std::function<bool()> isOn;
    /// Seconds from the step's beginning to the end of the camera's turn.
    double turn;
    /// Up and all on the screen once the camera has turned, and clear of the HUD and the notices.
    std::vector<const char*> inSight;
    /// Whatever of these the view shows then is clear of them too.
    std::vector<const char*> ifShown;
    /// What the player does then in place of following the arrows and the fingers while the step lasts.
    std::function<void()> instead;
};

/// Plays a tutorial as a newcomer and looks at what each step points at, once the camera has turned and then all the
/// way that the player goes on following the arrows, and the fingers, while the step lasts.
void ExpectWhatTheStepsPointAtInSight(GameDriver& game, const std::vector<PointingStep>& steps)
{
    for (const PointingStep& step : steps) {
        SCOPED_TRACE(step.name);
        ASSERT_TRUE(Newcomer(game).PlayUntil(step.isOn, 300));
        game.Wait(step.turn);
        ExpectClearOfTheHud(step.inSight, true);
        ExpectClearOfTheHud(step.ifShown, false);
        std::vector<const char*> sheets = step.inSight;
        sheets.insert(sheets.end(), step.ifShown.begin(), step.ifShown.end());
        ExpectNoFingerOnTheWordsInEachLanguage(game, sheets);
        if (step.instead) {
            step.instead();
            continue;
        }
        int frame = 0;
        Newcomer(game).PlayUntil(
            [&] {
                if (++frame % 10 == 0 && step.isOn()) {
                    const Vec3 at = GameDriver::Player().Position();
                    SCOPED_TRACE(testing::Message() << "on the way, at x " << at.x << ", z " << at.z);
                    ExpectClearOfTheHud(sheets, false);
                }
                return !step.isOn() || testing::Test::HasNonfatalFailure();
            },
            300);
    }
}

/// The egg tutorial's stages, one by one.
std::function<bool()> EggTutorialAt(EggTutorialStage stage)
{
    return [stage] { return EggTutorialManager::Instance()->CurrentStage() == stage; };
}

/// The egg tutorial: the pen's sign and the treadmill's board on the way to the pen, the sign as the egg is planted
/// from the entrance, both and whatever the view shows of the shops' signs while it grows and hatches, the board as it
/// is bought and, of it, whatever the player's own view shows on the way to the treadmill. The theft's toast is still
/// up at the end of the turn to the pen.
void ExpectWhatTheEggTutorialPointsAtInSight(GameDriver& game)
{
    using enum EggTutorialStage;
    const std::vector<const char*> both = {"Pen/Sign", "Treadmill/TreadmillPanel"};
    // The shops' signs that a view of the pen may take in, far off.
    const std::vector<const char*> beyond = {"TrailShop/Sign", "SellShop/Sign"};
    const std::vector<PointingStep> steps = {
        {"GoToPenEntrance", EggTutorialAt(GoToPenEntrance), 0.9, both},
        {"SelectEggSlot", EggTutorialAt(SelectEggSlot), 0, {"Pen/Sign"}, {"Treadmill/TreadmillPanel"}},
        {"PlaceEggInPen", EggTutorialAt(PlaceEggInPen), 0, both, beyond},
        {"WaitForEgg", EggTutorialAt(WaitForEgg), 0.9, both, beyond},
        {"OpenHatchPanel", EggTutorialAt(OpenHatchPanel), 0.9, both, beyond},
        {"OpenReadyEgg", EggTutorialAt(OpenReadyEgg), 0, both, beyond},
        {"WaitForHatchedPet", EggTutorialAt(WaitForHatchedPet), 0, both, beyond},
        {"BuyTreadmill", EggTutorialAt(BuyTreadmill), 0.1, {"Treadmill/TreadmillPanel"}},
        {"GoToTreadmill", EggTutorialAt(GoToTreadmill), 0.1, {}, {"Treadmill/TreadmillPanel"}},
    };
    ExpectWhatTheStepsPointAtInSight(game, steps);
}

/// The same for a newcomer who walks on from the entrance into the middle of the pen and plants the egg a little ahead
/// of them there: the board while the egg grows and hatches, and whatever the view shows of the signs.
void ExpectWhatTheEggTutorialPointsAtInSightFromThePensMiddle(GameDriver& game)
{
    using enum EggTutorialStage;
    const auto plantInTheMiddle = [&] {
        const Vec3 middle = Scene::Find<EggPen>()->PlacementCenter();
        game.Walk(middle);
        ASSERT_TRUE(Newcomer(game).PlayUntil(EggTutorialAt(PlaceEggInPen), 10));
        game.TapWorld(middle + Normalized(Flat(Camera::Main()->Owner().Forward())) * 3.0f);
    };
    const std::vector<const char*> board = {"Treadmill/TreadmillPanel"};
    const std::vector<const char*> sign = {"Pen/Sign"};
    const std::vector<const char*> signs = {"Pen/Sign", "TrailShop/Sign", "SellShop/Sign"};
    const std::vector<PointingStep> steps = {
        {"SelectEggSlot", EggTutorialAt(SelectEggSlot), 0, sign, board, plantInTheMiddle},
        {"WaitForEgg", EggTutorialAt(WaitForEgg), 0.9, board, signs},
        {"OpenHatchPanel", EggTutorialAt(OpenHatchPanel), 0.9, board, signs},
        {"OpenReadyEgg", EggTutorialAt(OpenReadyEgg), 0, board, signs},
        {"WaitForHatchedPet", EggTutorialAt(WaitForHatchedPet), 0, board, signs},
    };
    ExpectWhatTheStepsPointAtInSight(game, steps);
}

/// The Mubble tutorial that follows, for a newcomer who has earned enough in the egg tutorial to go on to the speed
/// shop after the first collection: the base's sign on the way there, then the cash on the pad of the slot where the
/// Mubble stands (the first free one) with the boards over the slot and the base, and the speed shop's sign.
void ExpectWhatTheArrowTutorialPointsAtInSight(GameDriver& game)
{
    ASSERT_TRUE(Newcomer(game).PlayUntil([] { return EggTutorialManager::Instance()->IsCompleted(); }, 300));
    game.Wait(3.5);
    game.Click(game.IsTouch() ? "RateYes" : "RateNo");
    game.Wait(0.4);
    game.Click(game.IsTouch() ? "RateInStore" : "RateByMail");
    game.Wait(0.5);
    Jump(game);

    const TutorialArrowManager& tutorial = *TutorialArrowManager::Instance();
    const auto state = [&](TutorialState state) { return [&, state] { return tutorial.CurrentState() == state; }; };
    const std::vector<PointingStep> steps = {
        {"GoToBase", state(TutorialState::GoToBase), 0.9, {"MubbleBase/Sign"}, {"MubbleBase/Expansion"}},
        {"GoToCollectZone",
         state(TutorialState::GoToCollectZone),
         0.9,
         {"BaseSlot1/Pile"},
         {"BaseSlot1/Upgrade", "MubbleBase/Expansion"}},
        {"GoToSpeedShop", state(TutorialState::GoToSpeedShop), 0.9, {"SpeedShop/Sign"}},
    };
    ExpectWhatTheStepsPointAtInSight(game, steps);
    EXPECT_TRUE(Newcomer(game).PlayUntil([&] { return tutorial.IsCompleted(); }, 60));
}

/// A late player's game on each of the three screens, by keyboard on two and by touch on one.
class Interface : public JourneyOnEachScreen {
protected:
    /// In each language: no label that is shown spills out of its place or off its button, or touches the icon on its
    /// button; what must be read is large enough to be; the lines of a label do not touch; like labels side by side
    /// read at one size; and the buttons of the screen neither overlap nor leave it.
    void ExpectItHolds(std::string_view where)
    {
        SCOPED_TRACE(where);
        for (int language = 0; language < GameLanguageCount; ++language) {
            GameLocalization::SetLanguage(static_cast<GameLanguage>(language));
            game->Step();
            SCOPED_TRACE(LanguageSelectionButton::ButtonNames[static_cast<std::size_t>(language)]);
            const std::vector<const Text*> shown = ShownLabels();
            for (const Text* label : shown)
                ExpectReadable(*label);
            ExpectLikeLabelsAtOneSize(shown);
        }
        const auto buttons = HudButtons();
        EXPECT_GE(buttons.size(), 8u);
        ExpectApartOnScreen(buttons);
    }

    void ExpectReadable(const Text& label)
    {
        const std::string what = label.Owner().Path() + ": " + label.text;
        EXPECT_FALSE(label.Overflows()) << what;
        const auto face = FaceUnder(label);
        const auto ink = face ? OnScreen(label.Rectangle(), label.InkRect()) : std::nullopt;
        if (ink) {
            EXPECT_TRUE(Within(*ink, *face)) << what << " is over its button's edge by "
                                             << std::max({face->min.x - ink->min.x, face->min.y - ink->min.y,
                                                          ink->max.x - face->max.x, ink->max.y - face->max.y});
            const Image* icon = IconBeside(label);
            const auto drawn = icon ? DrawnOnScreen(*icon) : std::nullopt;
            EXPECT_FALSE(drawn && Overlap(*ink, *drawn)) << what << " touches the icon beside it";
        }
        if (MustBeRead(label)) {
            EXPECT_GE(CapitalPixels(label), ReadableCapital()) << what;
        }
        const std::vector<Rect> lines = InkOfLines(label);
        for (std::size_t line = 1; line < lines.size(); ++line) {
            EXPECT_GT(lines[line - 1].min.y, lines[line].max.y) << what << ": line " << line << " touches the next";
        }
    }

    /// The least height of a capital that can be read on this screen, in pixels.
    float ReadableCapital() const { return options.screenSize.y >= 1080 ? 20.0f : 13.0f; }

    /// Buttons or names that stand side by side as like ones: whatever one of them must shrink to, all do.
    static void ExpectLikeLabelsAtOneSize(const std::vector<const Text*>& shown)
    {
        static const std::vector<std::pair<const char*, std::regex>> likeOnes = [] {
            std::vector<std::pair<const char*, std::regex>> groups;
            for (const char* tail : {
                     "LanguageButtons/*/Text",
                     "HudCanvas/EggsButton/Text|HudCanvas/PetsButton/Text|HudCanvas/IndexButton/Text|"
                     "HudCanvas/MubbleBackpackButton/Text|HudCanvas/RebirthButton/Text|HudCanvas/FreeSpeedButton/Text",
                     "TrailShopWindow/Body/Viewport/Content/Trail_*/Name",
                     "SpeedShopWindow/Body/Rows/*/Amount",
                     "SpeedShopWindow/Body/Rows/*/Current",
                     "SpeedShopWindow/Body/Rows/*/New",
                     "SpeedShopWindow/Body/Rows/*/BuySpeed*/Text",
                     "PetSellInteractionPrompts/*/Interaction/Parts/ActionText",
                 })
                groups.emplace_back(tail, PathPattern(tail));
            return groups;
        }();
        for (const auto& [tail, pattern] : likeOnes) {
            std::vector<const Text*> like;
            std::ranges::copy_if(shown, std::back_inserter(like),
                                 [&](const Text* label) { return std::regex_match(label->Owner().Path(), pattern); });
            for (const Text* label : like) {
                EXPECT_NEAR(label->Layout().fontSize / label->fontSize, like[0]->Layout().fontSize / like[0]->fontSize,
                            0.01f)
                    << tail << ": " << label->text << " beside " << like[0]->text;
            }
        }
    }

    void Visit(Vec3 place)
    {
        game->Walk({0, 0, -7});
        game->Walk(place, 1);
        game->Wait(0.6);
    }

    void Open(std::string_view button)
    {
        game->Click(button);
        game->Wait(0.6);
    }
};

TEST_P(Interface, HoldsInEveryWindowInEveryLanguage)
{
    ExpectItHolds("a new player");
    AdvanceToLateGame(*game);
    game->Press(Key::Space);
    game->Wait(1);
    ExpectItHolds("home");
    for (const char* button : {"SettingsButton", "EggsButton", "PetsButton", "IndexButton", "RebirthButton"}) {
        Open(button);
        ExpectItHolds(button);
        game->Press(Key::Escape);
        game->Wait(0.6);
    }
    Open("EggBackpackButton");
    Open("MubbleBackpackButton");
    ExpectItHolds("backpacks");
    game->Press(Key::Escape);
    game->Wait(0.6);

    // The dialogs over the menus: an ad, the rating prompt's three pages, the offer of a creature that a wave took.
    Open("FreeSpeedButton");
    ExpectItHolds("the placeholder ad");
    Open("AdClose");
    RatePanel& rating = TheOnly<RatePanel>();
    for (const auto page :
         {&RatePanel::OpenRatePanel, &RatePanel::OpenStars, &RatePanel::OpenRatePanel, &RatePanel::OpenFeedback}) {
        (rating.*page)();
        game->Wait(0.6);
        ExpectItHolds("the rating prompt");
    }
    rating.CloseAll();
    MubbleRecoveryPanel& recovery = TheOnly<MubbleRecoveryPanel>();
    recovery.Show(&Assets::Require<MubbleDatabase>(MubbleDatabase::AssetName).allMubbles.back());
    game->Wait(0.6);
    ExpectItHolds("the recovery offer");
    recovery.Close();
    game->Wait(0.6);

    for (const char* spot : {"SpeedShopSpot", "TrailShopSpot", "ExpandBase", "FusePanelSpot"}) {
        Visit(GameDriver::Named(spot).Position());
        ExpectItHolds(spot);
    }
    for (const Vec3& place : {Vec3(-6, 0, -21.5f), Vec3(9.5f, 0, -20.5f), Vec3(-13, 0, -11)}) {
        Visit(place);
        ExpectItHolds("treadmill, sell shop and pen");
    }

    // The prompts of an egg in a camp, of a creature in a zone, and both of a slot in the base, the last once more
    // after a drag has turned the camera.
    const auto lying = Scene::FindAll<MubblePickup>();
    const auto inZone =
        std::ranges::find_if(lying, [](const MubblePickup* one) { return one->Owner().Position().z > 0; });
    ASSERT_NE(inZone, lying.end());
    const Vec3 slot = GameDriver::Named("BaseSlot1").Position() - Vec3(0, 0, 1.4f);
    for (const Vec3& place : {GameDriver::Named("LakeCamp/Nest2").Position(), (*inZone)->Owner().Position(), slot}) {
        // Put there, where a wave on the way could have sent a walker home.
        game->Teleport(place);
        game->Wait(0.6);
        EXPECT_TRUE(GameDriver::Named("InteractionPanel").Get<HoldPrompt>()->IsVisible());
        ExpectItHolds("an egg in a camp, a creature in a zone and a slot of the base");
    }
    EXPECT_TRUE(GameDriver::Named("PickUpInteractionPanel").Get<HoldPrompt>()->IsVisible());
    game->Drag({500, 300});
    game->Wait(0.6);
    ExpectItHolds("a slot of the base, from another side");
}

TEST_P(Interface, NoticesThatComeUpTogetherCanAllBeRead)
{
    // Daybreak opens a special zone as a Celestial creature appears, the player crosses into the Lake and a theft
    // begins there, all while the first hint is up (on desktop; a phone is shown a finger instead).
    const DayNightCycleController& cycle = *DayNightCycleController::Instance();
    ASSERT_TRUE(game->WaitUntil([&] { return cycle.IsNight(); }, 600));
    ASSERT_TRUE(game->WaitUntil([&] { return !cycle.IsNight(); }, 60));
    const float lake = WorldLayout::Get().zones[1].startZ;
    game->Teleport({0, 0, lake + 1});
    Scene::Find<RareMubbleSpawnZone>()->ForceSpawn();
    game->Wait(0.2);
    EggGameHud::Instance()->SetRunning(true);
    game->Wait(0.4);

    std::vector<std::pair<const Object*, Rect>> shown = HudButtons();
    for (const char* fixed : {"DayClock", "CashCounter", "SpeedCounter"})
        shown.emplace_back(&GameDriver::Named(fixed), *OnScreen(GameDriver::Named(fixed)));
    std::size_t notices = 0;
    for (const Object* notice : GameDriver::Named("Notices").Children()) {
        if (notice->IsActive()) {
            shown.emplace_back(notice, *OnScreen(*notice));
            ++notices;
        }
    }
    EXPECT_EQ(notices, options.touch ? 4u : 5u);
    ExpectApartOnScreen(shown);
    ExpectItHolds("notices");
}

TEST_P(Interface, TheCountersHideWhateverTheWorldPutsBehindThem)
{
    // Trees and sky behind them, then grass.
    const Bitmap towardTheSky = game->Screenshot();
    game->Drag({0, -400});
    game->Wait(0.5);
    const Bitmap towardTheGround = game->Screenshot();
    for (const char* counter : {"CashCounter", "SpeedCounter"}) {
        // Between the number and the right end of the plate, and just past that end.
        const Object& plate = GameDriver::Named(counter);
        const auto before = ColorsAt(towardTheSky, plate, {0.9f, 0.5f}, 20);
        const auto after = ColorsAt(towardTheGround, plate, {0.9f, 0.5f}, 20);
        ASSERT_GT(glm::distance(before[1], after[1]), 40) << "the world behind " << counter << " is the same";
        EXPECT_LT(glm::distance(before[0], after[0]), 3) << "the world shows through " << counter;
    }
}

TEST_P(Interface, TheZoneBannerNeverFallsOnAPromptThatComesUpUnderIt)
{
    // Come from home to an egg, as a new player sent to the first camp, whose advice pushes the banner down, and as a
    // late one fast enough to reach a camp while the banner is up.
    const auto arrive = [&](Vec3 egg) {
        const Object& banner = *Scene::FindByName("ZoneName", Inactive::Include);
        const Text& name = *banner.Get<Text>();
        for (int language = 0; language < GameLanguageCount; ++language) {
            SCOPED_TRACE(LanguageSelectionButton::ButtonNames[static_cast<std::size_t>(language)]);
            GameLocalization::SetLanguage(static_cast<GameLanguage>(language));
            game->Teleport({0, 0, -7});
            game->Wait(0.5);
            game->Teleport(egg);
            bool bannerSeen = false;
            bool promptSeen = false;
            for (int frame = 0; frame < 150; ++frame) {
                game->Step();
                const auto prompt = MainPromptOnScreen();
                const bool shown = ShownShare(banner) > 0 && name.IsShown();
                bannerSeen |= shown;
                promptSeen |= prompt.has_value();
                if (shown && prompt) {
                    const auto letters = OnScreen(name.Rectangle(), name.InkRect());
                    ASSERT_FALSE(Overlap(*letters, *prompt)) << name.text << " at frame " << frame;
                }
            }
            EXPECT_TRUE(bannerSeen && promptSeen);
        }
    };
    arrive({-4, 0, 9});
    AdvanceToLateGame(*game);
    for (const Vec3& egg : {Vec3(-4, 0, 9), Vec3(2.3f, 0, 32.4f)})
        arrive(egg);
}

TEST_P(Interface, AGuardsSpeedStaysInSightBesideThePromptOfTheEggInFrontOfIt)
{
    AdvanceToLateGame(*game);
    const auto& zones = WorldLayout::Get().zones;
    for (std::size_t area = 0; area < static_cast<std::size_t>(PetArea::Angel); ++area) {
        SCOPED_TRACE(zones[area].area);
        game->Teleport(zones[area].camp - Vec3(0, 0, 3));
        game->Wait(1.5);
        const auto prompt = MainPromptOnScreen();
        ASSERT_TRUE(prompt);
        const Object& plate = GameDriver::Named(zones[area].area + "Guard/Asleep");
        ASSERT_TRUE(GameDriver::Named(zones[area].area + "Guard/Asleep/Plate").Get<Image>()->IsShown());
        const Rect onScreen = *OnScreen(plate);
        EXPECT_FALSE(Overlap(onScreen, *prompt)) << "covered by the prompt";
        // Where the buttons leave it room on the screen.
        std::vector<std::pair<const Object*, Rect>> shown = HudButtons();
        shown.emplace_back(&plate, onScreen);
        ExpectApartOnScreen(shown);
    }
}

TEST_P(Interface, TheCameraBehindAPlayerAtHomeKeepsTheBoardsAndSignsThereClearOfTheCorners)
{
    // The boards are what the player came for and must be up; a place's sign may give way to them.
    const struct {
        const char* where;
        Vec3 spot;
        std::vector<const char*> boards;
        std::vector<const char*> signs;
    } places[] = {
        {"beside the treadmill, come from the avenue", {-6, 0, -21.5f}, {"Treadmill/TreadmillPanel"}, {}},
        {"in the middle of the Mubble base",
         GameDriver::Named("MubbleBase").Position(),
         {"MubbleBase/Expansion"},
         {"MubbleBase/Sign"}},
        {"on the pad of a slot",
         GameDriver::Named("BaseSlot1").Get<BaseSlot>()->CollectZoneCenter(),
         {"MubbleBase/Expansion"},
         {"MubbleBase/Sign"}},
        {"in the speed shop", GameDriver::Named("SpeedShopSpot").Position(), {}, {"SpeedShop/Sign"}},
        {"in the sell shop", GameDriver::Named("SellShop/BasicZoneYellow").Position(), {}, {"SellShop/Sign"}},
        {"in the trail shop", GameDriver::Named("TrailShopSpot").Position(), {}, {"TrailShop/Sign"}},
        {"before the skin stands", {37, 0, -28}, {}, {"SkinStands/Sign"}},
        {"at the fuse machine", GameDriver::Named("FusePanelSpot").Position(), {}, {"FuseMachine/Sign"}},
    };
    for (const auto& [where, spot, boards, signs] : places) {
        SCOPED_TRACE(where);
        game->Teleport(spot);
        game->Wait(0.6);
        std::vector<const char*> sheets = signs;
        for (const char* board : boards) {
            EXPECT_TRUE(IsUp(board)) << board;
            sheets.push_back(board);
        }
        ExpectApartOnScreen(CornerAnd(sheets));
    }
}

TEST_P(Interface, TheTutorialsViewOfThePenKeepsTheTreadmillClearOfTheCorners)
{
    const EggTutorialManager& tutorial = *EggTutorialManager::Instance();
    ASSERT_TRUE(
        Newcomer(*game).PlayUntil([&] { return tutorial.CurrentStage() == EggTutorialStage::BuyTreadmill; }, 300));
    ASSERT_TRUE(IsUp("Treadmill/TreadmillPanel"));
    ExpectApartOnScreen(CornerAnd({"Treadmill/TreadmillPanel"}));
}

TEST_P(Interface, WhatTheEggTutorialPointsAtStaysInSight)
{
    ExpectWhatTheEggTutorialPointsAtInSight(*game);
}

TEST_P(Interface, WhatTheEggTutorialPointsAtStaysInSightFromThePensMiddle)
{
    ExpectWhatTheEggTutorialPointsAtInSightFromThePensMiddle(*game);
}

TEST_P(Interface, WhatTheArrowTutorialPointsAtStaysInSight)
{
    ExpectWhatTheArrowTutorialPointsAtInSight(*game);
}

INSTANTIATE_TEST_SUITE_P(, Interface, ThreeScreens(), ScreenName);

/// The places' signs, whose look does not depend on the screen.
using Signs = JourneyTest;

TEST_F(Signs, KeepTheirWordsClearOfTheirPlatesEdgesInEveryLanguage)
{
    const auto signs = Scene::FindAll<SignLines>();
    ASSERT_GE(signs.size(), 10u);
    for (int language = 0; language < GameLanguageCount; ++language) {
        GameLocalization::SetLanguage(static_cast<GameLanguage>(language));
        game->Step();
        SCOPED_TRACE(LanguageSelectionButton::ButtonNames[static_cast<std::size_t>(language)]);
        for (const SignLines* sign : signs) {
            // Inside the plate's outline, in the sign's own units.
            const Image& plate = *sign->Owner().FindChild("Plate")->Get<Image>();
            const float outline = VectorPicture::Find(plate.sprite.Name())->outline * plate.spriteScale;
            const Rect inside = Padding::All(outline).Inside(plate.Rectangle().LocalRect());
            const Text& name = *sign->name;
            const Vec2 place(name.Owner().LocalPosition());
            const Rect ink = name.InkRect();
            EXPECT_TRUE(Within({ink.min + place, ink.max + place}, inside))
                << sign->Owner().Path() << ": " << name.text << " reaches " << ink.min.y + place.y << " to "
                << ink.max.y + place.y << " on a plate inside " << inside.min.y << " to " << inside.max.y;
            EXPECT_FALSE(name.Overflows()) << name.text;
        }
    }
}

/// Where a button of the HUD is drawn with what belongs to it: the badge or the ad mark that stands out of its corner.
Rect WithItsMarks(const Object& button, Rect drawn)
{
    for (const Image* image : button.GetAllInChildren<Image>()) {
        if (const auto mark = image->IsShown() ? OnScreen(image->Owner()) : std::nullopt)
            drawn = {glm::min(drawn.min, mark->min), glm::max(drawn.max, mark->max)};
    }
    return drawn;
}

/// The counters, the clock, and the buttons of the columns down the sides of the screen with their badges, with where
/// they are.
std::vector<std::pair<const Object*, Rect>> CountersAndColumns()
{
    std::vector<std::pair<const Object*, Rect>> parts;
    for (const char* counter : {"CashCounter", "SpeedCounter", "DayClock"})
        parts.emplace_back(&GameDriver::Named(counter), *OnScreen(GameDriver::Named(counter)));
    for (const auto& [button, rect] : HudButtons()) {
        for (const char* column : {"SettingsButton", "EggsButton", "PetsButton", "IndexButton", "RebirthButton",
                                   "FreeSpeedButton", "TrainingBoostButton", "GuardOfferButton"}) {
            if (button->Name() == column)
                parts.emplace_back(button, WithItsMarks(*button, rect));
        }
    }
    return parts;
}

/// Each window that is open leaves each counter, the clock and each button of the columns, with its badge, whole or
/// covers it whole, and a window that sells for cash leaves the cash counter in sight. Its close button lies on no
/// button of the HUD and clear of its title's letters in every language. A page that stops play is instead in the
/// middle of the screen and whole on it.
void ExpectTheWindowsClean(GameDriver& game, std::string_view what)
{
    SCOPED_TRACE(what);
    const auto parts = CountersAndColumns();
    const auto buttons = HudButtons();
    const Rect screen{{-1, -1}, Screen::Size() + Vec2(1)};
    int open = 0;
    for (const MenuWindow* menu : Scene::FindAll<MenuWindow>()) {
        const Object& window = menu->Owner();
        SCOPED_TRACE(window.Path());
        ++open;
        const Rect over = *OnScreen(window);
        // A dialog, such as the rating prompt or the ad, dims the game and waits for an answer.
        if (menu->isDialog) {
            EXPECT_TRUE(Within(over, screen)) << "is not whole on the screen";
            EXPECT_NEAR(over.Center().x, Screen::Size().x / 2, 1) << "is not in the middle";
            EXPECT_NEAR(over.Center().y, Screen::Size().y / 2, Screen::Size().y * 0.06f) << "is not in the middle";
            continue;
        }
        for (const auto& [part, rect] : parts)
            EXPECT_TRUE(!Overlap(over, rect) || Within(rect, over)) << "cuts " << part->Name();
        for (const char* shop : {"SpeedShopWindow", "TrailShopWindow", "RebirthWindow", "PetPanel"}) {
            EXPECT_FALSE(window.Name() == shop && Overlap(over, *OnScreen(GameDriver::Named("CashCounter"))))
                << "hides the cash";
        }
        if (!menu->closeButton)
            continue;
        const Rect corner = *OnScreen(menu->closeButton->Owner());
        for (const auto& [button, rect] : buttons)
            EXPECT_FALSE(Overlap(corner, rect)) << menu->closeButton->Owner().Name() << " lies on " << button->Path();
        const Object* title = window.FindChild("Header/Title");
        if (!title)
            continue;
        for (int language = 0; language < GameLanguageCount; ++language) {
            GameLocalization::SetLanguage(static_cast<GameLanguage>(language));
            game.Step();
            const Text& words = *title->Get<Text>();
            const auto ink = OnScreen(words.Rectangle(), words.InkRect());
            EXPECT_FALSE(ink && Overlap(*ink, corner)) << "its close button touches " << words.text;
        }
        GameLocalization::SetLanguage(GameLanguage::English);
        game.Step();
    }
    EXPECT_GT(open, 0) << "no window is open";
}

/// Every window over the HUD, each as the player opens it: the menus, the backpacks, the list of growing eggs, the ad,
/// the rating prompt's pages, the offer of a creature that a wave took, and the windows of the shops and the fuse
/// machine.
void ExpectEveryWindowClean(GameDriver& game)
{
    const auto open = [&](const char* button) {
        game.Click(button);
        game.Wait(0.6);
    };
    const struct {
        const char* button;
        const char* close;
    } menus[] = {
        {"SettingsButton", "SettingsClose"}, {"EggsButton", "HatchListClose"},  {"PetsButton", "PetsClose"},
        {"IndexButton", "IndexClose"},       {"RebirthButton", "RebirthClose"}, {"FreeSpeedButton", "AdClose"},
    };
    for (const auto& [button, close] : menus) {
        open(button);
        ExpectTheWindowsClean(game, button);
        open(close);
    }
    open("MubbleBackpackButton");
    ExpectTheWindowsClean(game, "the Mubble backpack");
    open("EggBackpackButton");
    ExpectTheWindowsClean(game, "both backpacks");
    open("MubbleBackpackClose");
    open("EggBackpackClose");

    RatePanel& rating = TheOnly<RatePanel>();
    for (const auto page : {&RatePanel::OpenRatePanel, &RatePanel::OpenStars, &RatePanel::OpenFeedback}) {
        (rating.*page)();
        game.Wait(0.6);
        ExpectTheWindowsClean(game, "the rating prompt");
    }
    rating.CloseAll();
    MubbleRecoveryPanel& recovery = TheOnly<MubbleRecoveryPanel>();
    recovery.Show(&Assets::Require<MubbleDatabase>(MubbleDatabase::AssetName).allMubbles.back());
    game.Wait(0.6);
    ExpectTheWindowsClean(game, "the recovery offer");
    recovery.Close();
    game.Wait(0.6);

    for (const char* spot : {"SpeedShopSpot", "TrailShopSpot", "FusePanelSpot"}) {
        game.Teleport(GameDriver::Named(spot).Position());
        game.Wait(1.2);
        ExpectTheWindowsClean(game, spot);
        game.Teleport({0, 0, -7});
        game.Wait(0.6);
    }
}

TEST_P(Interface, WindowsLeaveTheCountersWholeOrCoverThemWhole)
{
    AdvanceToLateGame(*game);
    game->Wait(1);
    ExpectEveryWindowClean(*game);
}

/// Played by touch, on tablets at 4:3 and on phones: the thumbs rest in the bottom corners, on the joystick and the
/// jump button, beside the bars at the bottom.
class TabletHud : public JourneyOnEachScreen {
protected:
    /// The jump button can be pressed and stands in the bottom right corner, the joystick rests in the bottom left one,
    /// no two buttons of the HUD overlap, and the list of growing eggs, which leaves play going, lies on neither.
    void ExpectTheThumbsFree(std::string_view where)
    {
        SCOPED_TRACE(where);
        const Object& jump = GameDriver::Named("JumpButton");
        const Object& joystick = GameDriver::Named("Joystick/Base");
        EXPECT_TRUE(GameDriver::CanClick(jump));
        // The corners of the table of regions, 400 and 480 by 380 units.
        const float unit = Screen::Size().y / GameDriver::Named("HudCanvas").Get<RectTransform>()->Size().y;
        const Vec2 size = Screen::Size();
        EXPECT_TRUE(Within(*OnScreen(jump), {{size.x - 400 * unit, 0}, {size.x, 380 * unit}}));
        EXPECT_TRUE(Within(*OnScreen(joystick), {{0, 0}, {480 * unit, 380 * unit}}));
        ExpectApartOnScreen(HudButtons());
        if (const Object* list = Scene::FindByName("HatchList"); list && list->IsActive()) {
            for (const Object* thumb : {&jump, &joystick})
                EXPECT_FALSE(Overlap(*OnScreen(*list), *OnScreen(*thumb))) << "the list lies on " << thumb->Name();
        }
    }
};

TEST_P(TabletHud, WhatTheEggTutorialPointsAtStaysInSight)
{
    ExpectWhatTheEggTutorialPointsAtInSight(*game);
}

TEST_P(TabletHud, WhatTheEggTutorialPointsAtStaysInSightFromThePensMiddle)
{
    ExpectWhatTheEggTutorialPointsAtInSightFromThePensMiddle(*game);
}

TEST_P(TabletHud, WhatTheArrowTutorialPointsAtStaysInSight)
{
    ExpectWhatTheArrowTutorialPointsAtInSight(*game);
}

TEST_P(TabletHud, ButtonsStandApartForANewPlayerAndALateOne)
{
    ExpectApartOnScreen(HudButtons());
    AdvanceToLateGame(*game);
    game->Wait(1);
    ExpectApartOnScreen(HudButtons());
}

TEST_P(TabletHud, TheThumbsKeepTheirCornersInAChase)
{
    // Caught by the Lake's guard, who offers speed for an ad.
    game->Teleport({2.3f, 0, 32.4f});
    game->Wait(0.8);
    game->Click("InteractionPanel/Interaction", 1.6);
    game->Wait(0.3);
    game->SetKey(Key::S, true);
    game->Wait(4);
    game->SetKey(Key::S, false);
    ASSERT_TRUE(GameDriver::Named("GuardOfferButton").IsActive());
    ExpectTheThumbsFree("in a chase, with the guard's offer up");
}

TEST_P(TabletHud, TheThumbsKeepTheirCornersWithTheListOpenInTheTutorialAndInALateGame)
{
    const EggTutorialManager& tutorial = *EggTutorialManager::Instance();
    ASSERT_TRUE(
        Newcomer(*game).PlayUntil([&] { return tutorial.CurrentStage() == EggTutorialStage::OpenHatchPanel; }, 300));
    game->Click("EggsButton");
    game->Wait(0.6);
    ExpectTheThumbsFree("the tutorial's list");

    AdvanceToLateGame(*game);
    game->Wait(1);
    ExpectTheThumbsFree("a late game");
    game->Click("EggsButton");
    game->Wait(0.6);
    ExpectTheThumbsFree("a late game's list");
}

TEST_P(TabletHud, TheListOfEggsKeepsItsPlaceWhileEggsAreOpenedOneAfterAnother)
{
    AdvanceToLateGame(*game);
    const EggPen& pen = *Scene::Find<EggPen>();
    const auto ready = [&] {
        return std::ranges::count_if(pen.PlacedEggs(), [](const PlacedEgg* egg) { return egg && egg->IsReady(); });
    };
    const auto hatching = [&] {
        return std::ranges::any_of(pen.PlacedEggs(), [](const PlacedEgg* egg) { return egg && egg->IsOpening(); });
    };
    ASSERT_TRUE(game->WaitUntil([&] { return ready() >= 3; }, 120));
    // Room for the pets.
    EggInventory& inventory = *EggInventory::Instance();
    while (inventory.FreeSlotCount() < 3)
        inventory.RemoveQuickAt(0);
    game->Click("EggsButton");
    game->Wait(0.6);
    // Where the finger taps "Open" each time.
    const Object& open = GameDriver::Named("EggHatchRow_1/Open");
    const Vec2 tapped = OnScreen(open)->Center();
    const auto planted = [&] {
        return std::ranges::count_if(pen.PlacedEggs(), [](const PlacedEgg* egg) { return egg; });
    };
    const auto before = planted();
    for (int egg = 1; egg <= 3; ++egg) {
        SCOPED_TRACE(egg);
        ASSERT_TRUE(GameDriver::CanClick(open));
        EXPECT_LT(Length(OnScreen(open)->Center() - tapped), 1);
        game->Click(open);
        game->Wait(0.3);
        ExpectTheThumbsFree("as an egg opens");
        ASSERT_TRUE(game->WaitUntil([&] { return !hatching(); }, 10));
        game->Wait(0.5);
    }
    EXPECT_EQ(planted(), before - 3);
}

TEST_P(TabletHud, WindowsLeaveTheCountersWholeOrCoverThemWhole)
{
    AdvanceToLateGame(*game);
    game->Wait(1);
    ExpectEveryWindowClean(*game);
}

INSTANTIATE_TEST_SUITE_P(, TabletHud,
                         testing::Values(Display{{1024, 768}, true}, Display{{2048, 1536}, true},
                                         Display{{1280, 720}, true}, Display{{2400, 1080}, true}),
                         ScreenName);

} // namespace
