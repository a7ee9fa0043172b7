/*
 * Keeps a pool of arrows and lays the first few in a row from the player toward the target, hiding
 * the rest. Waking fills the pool, or the first target does if it comes sooner, and the same
 * arrows are then reused. While the path is on, each tick lays the row out afresh, so it follows
 * both ends as they move.
 */
#include "guidance/tutorials/arrow_path_generator.hpp"

#include "engine/core/instantiate.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"

namespace {

constexpr float HeightOverFeet = 0.1f;

} // namespace

void ArrowPathGenerator::Wake()
{
    if (ClaimInstance())
        BuildPool();
}

void ArrowPathGenerator::Tick()
{
    if (activedPath)
        ForceUpdate();
}

void ArrowPathGenerator::SetTarget(Object* value)
{
    BuildPool();
    target = value;
    ForceUpdate();
}

void ArrowPathGenerator::ClearTarget()
{
    target = nullptr;
    HideFrom(0);
}

void ArrowPathGenerator::LeadTo(Object* value)
{
    activedPath = value != nullptr;
    if (value)
        SetTarget(value);
    else
        ClearTarget();
}

void ArrowPathGenerator::ForceUpdate()
{
    if (!target || !player)
        return;

    // Height is left out, so a target above or below the player neither tilts nor lengthens the
    // row.
    const Vec3 way = Flat(target->Position() - player->Position());
    const int count = CountArrowsFor(Length(way));
    const Vec3 direction = Normalized(way);
    const Quat facing = LookRotation(direction);
    const Vec3 first = player->Position() + direction * startOffset + WorldUp * HeightOverFeet;
    const float glide = smoothSpeed * Time::Delta();

    for (int i = 0; i < count; ++i) {
        Object* arrow = arrows[i];
        if (!arrow)
            continue;
        const Vec3 place = first + direction * spacing * static_cast<float>(i);
        // An arrow that was hidden starts right at its place, as gliding would drag it in from
        // wherever it last stood.
        arrow->SetPosition(arrow->IsActiveSelf() ? Lerp(arrow->Position(), place, glide) : place);
        arrow->SetRotation(facing);
        arrow->SetActive(true);
    }
    HideFrom(count);
}

void ArrowPathGenerator::BuildPool()
{
    if (!arrows.empty())
        return;
    if (!arrowTemplate) {
        Log::Error("[ArrowPathGenerator] Не назначен шаблон стрелки!");
        return;
    }
    for (int i = 0; i < maxArrows; ++i)
        arrows.emplace_back(Instantiate(*arrowTemplate, &Owner()));
    HideFrom(0);
}

int ArrowPathGenerator::CountArrowsFor(float distance) const
{
    if (spacing <= 0)
        return 0;
    // With the default offsets and spacing, 6 m gives 6 - 1.5 - 1 = 3.5, so 3 arrows; under 2.5 m
    // the result is negative and becomes 0.
    return std::clamp(FloorToInt((distance - startOffset - endOffset) / spacing), 0, static_cast<int>(arrows.size()));
}

void ArrowPathGenerator::HideFrom(int firstIndex)
{
    for (int i = firstIndex; i < std::ssize(arrows); ++i) {
        if (arrows[i])
            arrows[i]->SetActive(false);
    }
}
