/*
 * Plants the egg from the player's hands where a press meets the ground, tracks the planted eggs
 * and stores them in the prefs under numbered keys. Wake settles the references, takes in eggs
 * that the scene already holds, and loads the saved ones only if it found none. From then on Tick
 * hands presses to TryPlaceSelectedEgg, while OpenPlacedEgg takes an egg out again; both update
 * the list before they save it.
 */
#include "heist/eggs/egg_pen.hpp"

#include "engine/core/instantiate.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "heist/camps/egg_carry_controller.hpp"
#include "heist/eggs/egg_catalog.hpp"
#include "heist/eggs/egg_game_time.hpp"
#include "heist/eggs/egg_inventory.hpp"
#include "heist/eggs/egg_world_label.hpp"
#include "heist/eggs/placed_egg.hpp"
#include "heist/pets/pet_carry_controller.hpp"
#include "sdk/tovask_sdk.hpp"
#include "services/interaction/ground_tap.hpp"
#include "services/shared/saved.hpp"

#include <fmt/format.h>

namespace {

/// Far more than a pen has room for; it only stops a damaged count.
constexpr int MaxSavedEggs = 1000;

// Index 2 and field "id" give "egg_pen_placed_2_id". Read, Write and the clean-up in
// SavePlacedEggs must all build their keys here to agree.
std::string KeyOf(int index, std::string_view field)
{
    return fmt::format("{}{}_{}", EggPen::SaveEntryPrefix, index, field);
}

} // namespace

// A ready time that cannot be read becomes 0, which LoadPlacedEggs takes as lost. The size is
// clamped here as well as in Write.
EggPen::SavedEggData EggPen::SavedEggData::Read(int index)
{
    return {Saved::String(KeyOf(index, "id")),
            {Saved::Float(KeyOf(index, "x")), Saved::Float(KeyOf(index, "y")), Saved::Float(KeyOf(index, "z"))},
            static_cast<PetArea>(Saved::IntInRange(KeyOf(index, "area"), 0, PetAreaCount - 1, 0)),
            Saved::Int64(KeyOf(index, "ready_at")).value_or(0),
            EggSizeSystem::Clamp(Saved::Float(KeyOf(index, "size")))};
}

void EggPen::SavedEggData::Write(int index) const
{
    // The last argument is false throughout; SavePlacedEggs ends with one Save for the whole list.
    IPrefs& prefs = TovaskSDK::Prefs();
    Saved::SetString(KeyOf(index, "id"), id, false);
    prefs.SetFloat(KeyOf(index, "x"), localPosition.x, false);
    prefs.SetFloat(KeyOf(index, "y"), localPosition.y, false);
    prefs.SetFloat(KeyOf(index, "z"), localPosition.z, false);
    prefs.SetInt(KeyOf(index, "area"), static_cast<int>(area), false);
    Saved::SetInt64(KeyOf(index, "ready_at"), hatchReadyUnixSeconds, false);
    prefs.SetFloat(KeyOf(index, "size"), EggSizeSystem::Clamp(sizeMultiplier), false);
}

// Wake fills only what is still empty, so values set before it are kept. Eggs that Wake has loaded
// were already made with the root and dirt of that moment.
void EggPen::Setup(BoxCollider* bounds, Camera* camera, Object* root, Material dirt, EggWorldLabel* labelTemplate)
{
    penBounds = bounds;
    worldCamera = camera;
    placedEggRoot = root;
    dirtMaterial = dirt;
    worldLabelTemplate = labelTemplate;
}

void EggPen::Wake()
{
    if (!penBounds)
        penBounds = Owner().Get<BoxCollider>();
    if (!placedEggRoot)
        placedEggRoot = Owner();
    if (!catalog && EggInventory::Instance())
        catalog = EggInventory::Instance()->catalog;

    // Scene eggs are registered first because the test below depends on them: a single one is
    // enough to skip the load and write the scene's list over the stored one.
    for (PlacedEgg* egg : placedEggRoot->GetAllInChildren<PlacedEgg>(Inactive::Include))
        RegisterPlacedEgg(*egg);
    if (placedEggs.empty())
        LoadPlacedEggs();
    else
        SavePlacedEggs();
}

void EggPen::Tick()
{
    // With a pet in the hands, a tap belongs to the pet pen.
    const PetCarryController* petHands = PetCarryController::Instance();
    if (const auto press = TryGetPlacementPointer(); press && !(petHands && petHands->HasSelectedPet()))
        TryPlaceSelectedEgg(*press);
}

Vec3 EggPen::PlacementCenter() const
{
    return penBounds ? penBounds->WorldBounds().Center() : Owner().Position();
}

Camera* EggPen::WorldCamera() const
{
    return worldCamera ? worldCamera.Get() : Camera::Main();
}

bool EggPen::ContainsXZ(Vec3 point) const
{
    if (!penBounds)
        return false;
    const Bounds bounds = penBounds->WorldBounds();
    // The point is lifted to the height of the box's middle, so only x and z can put it outside.
    return bounds.Contains({point.x, bounds.Center().y, point.z});
}

bool EggPen::IsCrowded(Vec3 point) const
{
    return std::ranges::any_of(placedEggs, [&](const PlacedEgg* egg) {
        // Compares squares to avoid a root: at a spacing of 1.4 the limit is 1.96, so an egg 1.3
        // away (1.69) blocks the spot. Dead Refs are passed over.
        return egg && SquaredLength(Flat(egg->Owner().Position() - point)) < minimumEggSpacing * minimumEggSpacing;
    });
}

std::optional<Vec2> EggPen::TryGetPlacementPointer()
{
    return GroundTap::FreshPress();
}

bool EggPen::TryPlaceSelectedEgg(Vec2 screenPosition)
{
    EggCarryController* hands = EggCarryController::Instance();
    if (!hands || !hands->IsHoldingInventoryEgg())
        return false;
    const auto ground = GroundTap::GroundAt(screenPosition, WorldCamera(), placementMask);
    if (!ground || !ContainsXZ(ground->point) || IsCrowded(ground->point))
        return false;
    // The egg leaves the hands only after the spot has passed every test, so a refused press does
    // not cost the player the egg.
    const std::optional<CarriedEgg> taken = hands->TryConsumeSelectedEgg();
    if (!taken)
        return false;

    // The 0 stands where a loaded egg passes its stored ready time.
    PlacedEgg& egg = PlacedEgg::Create(this, *placedEggRoot, ground->point, taken->kind, taken->area, dirtMaterial, 0,
                                       taken->sizeMultiplier);
    // Registered before EggPlaced is raised, so that a listener already finds the egg in
    // PlacedEggs.
    RegisterPlacedEgg(egg);
    EggPlaced.Raise(egg);
    SavePlacedEggs();
    return true;
}

// A second call for the same egg changes nothing and raises nothing. It does not save; that is
// left to the callers, as LoadPlacedEggs comes through here once per egg.
void EggPen::RegisterPlacedEgg(PlacedEgg& egg)
{
    if (std::ranges::find(placedEggs, &egg, &Ref<PlacedEgg>::Get) != placedEggs.end())
        return;
    egg.SetOwner(this);
    placedEggs.emplace_back(egg);
    EggsChanged.Raise();
}

void EggPen::OpenPlacedEgg(PlacedEgg& egg)
{
    // An egg that is not in the list, such as one opened a moment ago, is neither saved nor
    // destroyed again.
    if (std::erase(placedEggs, &egg) == 0)
        return;
    SavePlacedEggs();
    EggsChanged.Raise();
    egg.Owner().Destroy();
}

EggWorldLabel* EggPen::CreateWorldLabel(Object& parent) const
{
    return worldLabelTemplate ? &Instantiate(*worldLabelTemplate, &parent) : nullptr;
}

void EggPen::SavePlacedEggs()
{
    // Dead Refs must go first, since the loop below dereferences every entry.
    std::erase(placedEggs, nullptr);

    int count = 0;
    for (const PlacedEgg* egg : placedEggs) {
        const SavedEggData saved{egg->Egg() ? egg->Egg()->id : "", placedEggRoot->ToLocal(egg->Owner().Position()),
                                 egg->Area(), egg->HatchReadyUnixSeconds(), egg->SizeMultiplier()};
        saved.Write(count++);
    }
    // Unresolved eggs follow the living ones, so the indices run from 0 without a gap.
    for (const SavedEggData& saved : unresolvedEggs)
        saved.Write(count++);

    IPrefs& prefs = TovaskSDK::Prefs();
    // The old count must be read before it is overwritten below. If it was 5 and 3 eggs remain,
    // the ids of entries 3 and 4 are deleted.
    const int oldCount = Saved::Count(SaveCountKey, MaxSavedEggs);
    for (int i = count; i < oldCount; ++i)
        prefs.DeleteKey(KeyOf(i, "id"));
    prefs.SetInt(SaveCountKey, count, false);
    prefs.Save();
}

void EggPen::LoadPlacedEggs()
{
    const int count = Saved::Count(SaveCountKey, MaxSavedEggs);
    for (int i = 0; i < count; ++i) {
        SavedEggData saved = SavedEggData::Read(i);
        if (const EggDefinition* kind = EggDefinitionResolver::Resolve(saved.id, catalog)) {
            // An egg that has lost its time is ready now, and does not start its wait over.
            const std::int64_t readyAt =
                saved.hatchReadyUnixSeconds > 0 ? saved.hatchReadyUnixSeconds : EggGameTime::CurrentUnixSeconds();
            // Undoes the ToLocal of the save, so the eggs keep their places in the pen even if the
            // root has moved.
            RegisterPlacedEgg(PlacedEgg::Create(this, *placedEggRoot, placedEggRoot->ToWorld(saved.localPosition), kind,
                                                saved.area, dirtMaterial, readyAt, saved.sizeMultiplier));
        } else if (!saved.id.empty()) {
            unresolvedEggs.push_back(std::move(saved));
        }
    }
}
