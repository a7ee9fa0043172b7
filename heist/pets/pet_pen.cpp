/*
 * Keeps the pets seen in the pen in step with the collection, which decides what is equipped.
 * Placing and unequipping change the collection alone; its Changed signal then calls Refresh,
 * which adds or removes actors. Wake restores the capacity and finds the parts that Begin and Tick
 * rely on. Tick updates the greetings and turns a fresh press into a placement while a pet is
 * selected.
 */
#include "heist/pets/pet_pen.hpp"

#include "engine/core/instantiate.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "heist/camps/egg_carry_controller.hpp"
#include "heist/eggs/egg_pen.hpp"
#include "heist/pets/pet_actor.hpp"
#include "heist/pets/pet_carry_controller.hpp"
#include "heist/pets/pet_collection.hpp"
#include "heist/pets/pet_income_popup.hpp"
#include "heist/pets/pet_income_popup_pool.hpp"
#include "heist/pets/pet_world_label.hpp"
#include "sdk/tovask_sdk.hpp"
#include "services/analytics/firebase_events.hpp"
#include "services/interaction/ground_tap.hpp"
#include "services/shared/saved.hpp"

namespace {

constexpr int MaxCapacity = std::numeric_limits<int>::max();
constexpr int GridColumns = 4;
/// Metres between the grid and the pen's edges.
constexpr float GridMargin = 1;
/// Metres from the pen's box beyond which a saved position is not believed.
constexpr float StrayLimit = 5;

} // namespace

int PetPen::EquippedCount() const
{
    return collection ? collection->EquippedCount() : 0;
}

PenArea PetPen::Area() const
{
    return {Owner(), penBounds, boundsInset};
}

bool PetPen::TryPlaceSelectedPet(Vec2 screenPosition)
{
    if (!collection || !collection->SelectedPet() || EquippedCount() >= capacity)
        return false;
    const std::optional<RaycastHit> ground = GroundTap::GroundAt(screenPosition, worldCamera, placementMask);
    // A copy, because the selection may change during Equip, and the uid is needed afterwards to
    // find the record.
    const std::string uid = collection->SelectedUid();
    // Equip stands last since it changes the collection: the hit must exist and lie inside the pen
    // first. The point is stored relative to petRoot, which is how Refresh reads it back.
    if (!ground || !Area().ContainsXZ(ground->point) || !collection->Equip(uid, petRoot->ToLocal(ground->point)))
        return false;
    // Listeners may add and remove pets: those of the collection just now, and these while they hold the record.
    if (const PetRecord* placed = collection->Find(uid))
        PetPlaced.Raise(PetRecord(*placed));
    FirebaseEvents::ReportFirstPetPlaced();
    return true;
}

void PetPen::EquipBest()
{
    // The collection chooses the pets; the pen supplies its capacity and a grid place for each
    // index.
    if (collection)
        collection->EquipBest(capacity, [this](int index) { return GetBestLocalPosition(index); });
}

bool PetPen::Unequip(const std::string& uid)
{
    return collection && collection->Unequip(uid, false);
}

// What is saved is the number of upgrades, not the capacity, since Wake adds that number to the
// capacity set on the component. Both are counted and stored before listeners hear of it. At the
// largest int it refuses, as one more would overflow.
bool PetPen::IncreaseCapacity()
{
    if (capacity == MaxCapacity || purchasedCapacityUpgrades == MaxCapacity)
        return false;
    ++capacity;
    TovaskSDK::Prefs().SetInt(CapacityUpgradeLevelSaveKey, ++purchasedCapacityUpgrades, true);
    CapacityChanged.Raise(capacity);
    return true;
}

void PetPen::CelebrateHatch(Vec3 position)
{
    if (Area().ContainsXZ(position))
        greetings.Celebrate();
}

PetWorldLabel* PetPen::CreateWorldLabel(Object& parent) const
{
    return petWorldLabelTemplate ? &Instantiate(*petWorldLabelTemplate, &parent) : nullptr;
}

void PetPen::Wake()
{
    if (!ClaimInstance(Duplicate::DestroyComponent))
        return;
    purchasedCapacityUpgrades = Saved::Count(CapacityUpgradeLevelSaveKey, MaxCapacity);
    // Four places and three upgrades give 7. The sum is made in double because two large ints
    // could overflow, and the result is at least 1 even if the field is zero or negative.
    capacity = std::max(1, ToInt(static_cast<double>(capacity) + purchasedCapacityUpgrades));

    if (!penBounds)
        penBounds = Owner().Get<BoxCollider>();
    if (!petRoot)
        petRoot = Owner().CreateChild("Pets");
    if (!petWorldLabelTemplate)
        petWorldLabelTemplate = FindTemplate<PetWorldLabel>(PetWorldLabel::TemplateName);
    collection = PetCollection::EnsureInstance();
    PetIncomePopupPool::EnsureInstance(incomeTextTemplate, incomePopupMaxDistance);
}

void PetPen::Begin()
{
    collection->Changed.Subscribe(*this, &PetPen::Refresh);
    const auto celebrate = [this] { greetings.Celebrate(); };
    if (EggCarryController* eggCarrier = EggCarryController::Instance())
        eggCarrier->StolenEggSecured.Subscribe(*this, celebrate);
    if (EggPen* eggPen = Owner().Get<EggPen>())
        eggPen->EggPlaced.Subscribe(*this, celebrate);
    // Shows the pets that were equipped before the subscription.
    Refresh();
}

void PetPen::Tick()
{
    greetings.Update(Area(), actors, std::ssize(actors) >= capacity);
    if (const PetCarryController* carrier = PetCarryController::Instance(); carrier && carrier->HasSelectedPet()) {
        if (const std::optional<Vec2> press = GroundTap::FreshPress())
            TryPlaceSelectedPet(*press);
    }
}

// Actors whose pet is gone or unequipped are removed first, along with null references. The second
// pass depends on that, as it reads the uid of each remaining actor without a null test. Pets that
// already have an actor are skipped, so a change elsewhere does not move them back to their saved
// position.
void PetPen::Refresh()
{
    std::erase_if(actors, [this](const PetActor* actor) {
        const PetRecord* pet = actor ? collection->Find(actor->PetUid()) : nullptr;
        const bool stays = pet && pet->Equipped;
        if (actor && !stays)
            actor->Owner().Destroy();
        return !stays;
    });
    for (const PetRecord& pet : collection->Pets()) {
        const auto showsPet = [&pet](const PetActor* actor) { return actor->PetUid() == pet.Uid; };
        if (!pet.Equipped || std::ranges::any_of(actors, showsPet))
            continue;
        // Inside the box the distance is 0, so only a position more than 5 metres outside it is
        // replaced. That moves the body and leaves the record as it is.
        Object& body = petRoot->CreateChild("Pet", pet.LocalPosition);
        // From a damaged position it might never find its way back.
        if (penBounds && Distance(penBounds->WorldBounds().ClosestPoint(body.Position()), body.Position()) > StrayLimit)
            body.SetPosition(GetRandomWorldPoint(Owner().Position().y));
        actors.emplace_back(body.Add<PetActor>())->Setup(pet, *this);
    }
}

// Spreads the places evenly over a grid of four columns. With capacity 10 there are 3 rows; index
// 5 is column 1, row 1, so u is 1.5 / 4 = 0.375 and v is 1.5 / 3 = 0.5. In a box from x = 0 to 12
// that gives x = 4.75. Indices run from 0 to capacity - 1; larger ones can fall outside the grid.
Vec3 PetPen::GetBestLocalPosition(int index) const
{
    if (!penBounds)
        return {};
    // Dividing as double lets a partly filled last row count; integer division would drop it.
    const int rows = std::max(1, CeilToInt(static_cast<double>(capacity) / GridColumns));
    const int column = index % GridColumns;
    const int row = index / GridColumns;
    const float u = (static_cast<float>(column) + 0.5f) / GridColumns;
    const float v = (static_cast<float>(row) + 0.5f) / static_cast<float>(rows);
    const Bounds box = penBounds->WorldBounds();
    return petRoot->ToLocal({Lerp(box.min.x + GridMargin, box.max.x - GridMargin, u), Owner().Position().y,
                             Lerp(box.min.z + GridMargin, box.max.z - GridMargin, v)});
}
