/*
 * Plants eggs on random free spots of the pen and hands out the first one that is ready. TryPlace
 * asks FindFreePoint for a spot, creates the egg there and lists it. Counting, the spacing test
 * and the search for a ready egg all read the list through PlacedEggs, so an opened egg frees both
 * its slot and its ground at once. TryPlace needs placedEggRoot, so Setup must have given one or
 * Wake must have made it.
 */
#include "heist/bots/bot_egg_pen.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/collider.hpp"
#include "heist/bots/bot_placed_egg.hpp"
#include "heist/eggs/egg_definition.hpp"

void BotEggPen::Setup(BoxCollider* bounds, Object* root, const Material& dirt, int eggCapacity)
{
    penBounds = bounds;
    placedEggRoot = root;
    dirtMaterial = dirt;
    capacity = std::max(1, eggCapacity);
}

void BotEggPen::Wake()
{
    BotPen::Wake();
    if (!placedEggRoot)
        placedEggRoot = Owner().CreateChild("BotPlacedEggs");
}

const std::vector<Ref<BotPlacedEgg>>& BotEggPen::PlacedEggs() const
{
    // The prune can shift elements, so a loop over the returned list must not call PlacedEggs,
    // Count or GetReadyEgg inside it.
    std::erase_if(placedEggs, [](const BotPlacedEgg* egg) { return !egg || egg->IsOpened(); });
    return placedEggs;
}

BotPlacedEgg* BotEggPen::GetReadyEgg() const
{
    for (BotPlacedEgg* egg : PlacedEggs()) {
        if (egg->IsReady())
            return egg;
    }
    return nullptr;
}

BotPlacedEgg* BotEggPen::TryPlace(const CarriedEgg& egg, float hatchSeconds, float headStart)
{
    if (!egg.kind || !HasFreeSlot())
        return nullptr;
    const std::optional<Vec3> point = FindFreePoint();
    if (!point) {
        Log::Warning("[BotEggPen] В загоне {} не нашлось свободной точки. Проверьте, что penBounds указывает на "
                     "большой BoxCollider загона, а не на кусок забора.",
                     Owner().Name());
        return nullptr;
    }
    BotPlacedEgg* placed = BotPlacedEgg::Create(*placedEggRoot, *point, egg, dirtMaterial, hatchSeconds, headStart);
    if (placed)
        placedEggs.emplace_back(placed);
    else
        Log::Warning("[BotEggPen] Не удалось создать яйцо {} в загоне {}", egg.kind->id, Owner().Name());
    return placed;
}

void BotEggPen::Remove(BotPlacedEgg& egg)
{
    std::erase(placedEggs, &egg);
}

std::optional<Vec3> BotEggPen::FindFreePoint() const
{
    constexpr int Tries = 24;
    if (!penBounds)
        return std::nullopt;
    const Bounds box = penBounds->WorldBounds();
    // The cap by the box's own size keeps room.min from passing room.max in a pen narrower than
    // twice boundsInset.
    const Vec3 inset = glm::min(Vec3(boundsInset), box.Extents() / 2.0f);
    const Bounds room{box.min + inset, box.max - inset};
    for (int i = 0; i < Tries; ++i) {
        // The height is 0 for now: the spacing test is flat, and OnGround sets the height of the
        // point that passes.
        const Vec3 point{Random::Range(room.min.x, room.max.x), 0, Random::Range(room.min.z, room.max.z)};
        const auto isTooClose = [&](const BotPlacedEgg* other) {
            return FlatDistance(other->Owner().Position(), point) < minimumEggSpacing;
        };
        if (std::ranges::none_of(PlacedEggs(), isTooClose))
            return OnGround(point);
    }
    return std::nullopt;
}
