#include "services/interaction/prompt_room.hpp"

#include "engine/core/per_run.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/platform/device.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_view.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "services/effects/billboards.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

/// The box around a part of a rectangle on the screen, if all of it is in front of the camera.
std::optional<Rect> OnScreen(const RectTransform& rect, const Rect& local)
{
    const std::optional<PlaneView> plane = PlaneView::Of(rect.Owner());
    if (!plane)
        return std::nullopt;
    Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2& corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const std::optional<Vec2> point = plane->ToScreen(corner);
        if (!point)
            return std::nullopt;
        box = {glm::min(box.min, *point), glm::max(box.max, *point)};
    }
    return box;
}

/// What is kept between a prompt's card and what it must not meet, in pixels.
float Gap()
{
    return Screen::Size().y * 0.01f;
}

bool Meet(const Rect& a, const Rect& b, float gap)
{
    return a.min.x < b.max.x + gap && b.min.x < a.max.x + gap && a.min.y < b.max.y + gap && b.min.y < a.max.y + gap;
}

bool MeetsAPrompt(const Rect& part)
{
    const float gap = Gap();
    return std::ranges::any_of(PromptCardsOnScreen(), [&](const Rect& card) { return Meet(part, card, gap); });
}

} // namespace

const std::vector<Rect>& PromptCardsOnScreen()
{
    // Measured once a frame, for all that keep clear of them.
    struct Measured {
        std::int64_t frame = -1;
        std::vector<Rect> cards;
    };
    Measured& measured = PerRun<Measured>();
    if (std::exchange(measured.frame, Time::Frame()) == Time::Frame())
        return measured.cards;
    measured.cards.clear();
    for (const InteractionPanelBillboard* billboard : Scene::FindAll<InteractionPanelBillboard>()) {
        const RectTransform* card = billboard->card;
        if (!card || !card->Owner().IsActive() || card->Owner().LocalScale().x <= 0)
            continue;
        // One that is out of range or out of the view is not drawn, and so hides nothing.
        Canvas* canvas = card->Owner().GetInParents<Canvas>();
        if (!canvas || !CanvasView::Of(*canvas))
            continue;
        if (const std::optional<Rect> box = OnScreen(*card, card->LocalRect()); box && box->Width() >= 1)
            measured.cards.push_back(*box);
    }
    return measured.cards;
}

void GivesWayToPrompts::Wake()
{
    group = Owner().GetOrAdd<CanvasGroup>();
}

void GivesWayToPrompts::LateTick()
{
    const RectTransform& rect = *Owner().Get<RectTransform>();
    const Text* label = Owner().Get<Text>();
    const std::optional<Rect> part = OnScreen(rect, label ? label->InkRect() : rect.LocalRect());
    if (part && MeetsAPrompt(*part))
        group->alpha = 0;
    else
        group->alpha = std::min(group->alpha + Time::RealDelta() / returnSeconds, 1.0f);
}

void StepsAsideFromPrompts::Wake()
{
    ownPlace = Owner().LocalPosition();
}

void StepsAsideFromPrompts::LateTick()
{
    const Camera* camera = Camera::Main();
    if (!camera)
        return;
    // Only where the sheet has not faded out with the distance, and only while a card is up.
    const Canvas* canvas = Owner().Get<Canvas>();
    const Object* parent = Owner().Parent();
    const Vec3 own = parent ? parent->ToWorld(ownPlace) : ownPlace;
    const bool near = !canvas || glm::distance(camera->Owner().Position(), own) < canvas->maxDistance;
    if (!near && aside == 0)
        return;
    const std::vector<Rect>& cards = PromptCardsOnScreen();
    if (cards.empty() && aside == 0)
        return;
    // Measured at its own place, where it would be seen but for the prompts.
    Owner().SetLocalPosition(ownPlace);
    const RectTransform& rect = *Owner().Get<RectTransform>();
    const std::optional<Rect> sheet = near ? OnScreen(rect, rect.LocalRect()) : std::nullopt;
    float wanted = 0;
    if (sheet) {
        const float gap = Gap();
        const float width = Screen::Size().x;
        for (const Rect& card : cards) {
            if (!Meet(*sheet, card, gap))
                continue;
            const float left = card.min.x - gap - sheet->max.x;
            const float right = card.max.x + gap - sheet->min.x;
            const bool leftFits = sheet->min.x + left >= 0;
            const bool rightFits = sheet->max.x + right <= width;
            // Where both sides do, the side it stands on already, so that it never swings across a card that stands
            // right in front of it.
            const bool toTheLeft = leftFits != rightFits ? leftFits : aside != 0 ? aside < 0 : -left < right;
            const Vec3 place = Owner().Position();
            const float pixelsPerMetre = std::abs(camera->WorldToScreenPoint(place + camera->Owner().Right()).x -
                                                  camera->WorldToScreenPoint(place).x);
            if (pixelsPerMetre > 0)
                wanted = (toTheLeft ? left : right) / pixelsPerMetre;
            break;
        }
    }
    aside += (wanted - aside) * (1 - std::exp(-Time::Delta() / glideSeconds));
    if (wanted == 0 && std::abs(aside) < 1e-4f)
        aside = 0;
    if (aside != 0)
        Owner().SetPosition(Owner().Position() + camera->Owner().Right() * aside);
}
