/*
 * Takes a guard through sleep, waking, chase and the walk home, and lays the eggs of its camp.
 * Alert stores the thief and starts WakeUp, which sets `chasing` after the delay; Tick then runs
 * Chase until a catch or ReturnToPost, and WalkHome after that. Alert and ReturnToPost both stop
 * the pending wake-up and set the whole state anew, so either can interrupt the other. spawnedEggs
 * runs parallel to eggSlots and tells whether a delivered pickup is still its slot's egg.
 */
#include "heist/camps/egg_guard.hpp"

#include "engine/core/assets.hpp"
#include "engine/core/gizmos.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/animator.hpp"
#include "heist/camps/egg_carry_controller.hpp"
#include "heist/camps/egg_pickup.hpp"
#include "heist/eggs/egg_catalog.hpp"
#include "heist/eggs/egg_size_pity_system.hpp"
#include "player/character/third_person_controller.hpp"
#include "player/speed/speed_manager.hpp"
#include "services/ui/optional_parts.hpp"

namespace {

// Drops empty entries, since SpawnEgg takes a reference. A pool of nothing but empty entries gives
// an empty list.
std::vector<const EggDefinition*> KindsIn(std::span<const EggDefinition* const> pool)
{
    std::vector<const EggDefinition*> kinds(pool.begin(), pool.end());
    std::erase(kinds, nullptr);
    return kinds;
}

void Shuffle(std::vector<const EggDefinition*>& kinds)
{
    // Goes from the back and swaps each place with a random one at or before it. Its own place
    // must be among the choices, or some orders could not come up.
    for (int i = static_cast<int>(kinds.size()) - 1; i > 0; --i)
        std::swap(kinds[i], kinds[Random::Range(0, i + 1)]);
}

void ClearSlot(const Object& slot)
{
    for (EggPickup* pickup : slot.GetAllInChildren<EggPickup>(Inactive::Include)) {
        // Switched off first, so the old egg is out of play whenever its destruction takes effect.
        pickup->Owner().SetActive(false);
        pickup->Owner().Destroy();
    }
}

} // namespace

void EggGuard::Wake()
{
    // Done at wake, so the eggs laid from Begin already come from the balanced pool. A zone
    // without eggs in the catalog keeps the authored one.
    ApplyBalancedPool();
    homePosition = Owner().Position();
    homeRotation = Owner().Rotation();
    if (!animator)
        animator = Owner().GetInChildren<Animator>();
    ShowAlert(false);
    AnimateSpeed(0);
}

void EggGuard::Begin()
{
    // The daybreak that first opens a special zone has filled its camp already, perhaps with the day's big egg.
    if (generateEggsOnStart && spawnedEggs.empty())
        RefreshEggs();
}

void EggGuard::Tick()
{
    // A target without `chasing` means the wake-up delay is running, and the guard stands still.
    if (target && chasing)
        Chase();
    else if (returning)
        WalkHome();
}

void EggGuard::DrawGizmos()
{
    Gizmos::WireSphere(Owner().Position(), hitRadius, {1, 0.25f, 0.05f, 0.9f});
}

float EggGuard::MoveSpeed() const
{
    return SpeedManager::GetActualSpeedForPoints(moveSpeedPoints);
}

void EggGuard::ApplyBalancedPool()
{
    const auto* balance = Assets::Load<EggBalanceCatalog>(EggBalanceCatalog::AssetName);
    if (balance && !balance->GetEggs(petArea).empty())
        eggPool = KindsIn(balance->GetEggs(petArea));
}

void EggGuard::SetupEggSpawning(EggPickup* pickupTemplate, std::vector<Ref<Object>> slots,
                                std::vector<const EggDefinition*> pool)
{
    eggPickupTemplate = pickupTemplate;
    eggSlots = std::move(slots);
    eggPool = std::move(pool);
}

void EggGuard::RefreshEggs()
{
    if (!eggPickupTemplate || eggSlots.empty() || eggPool.empty()) {
        Log::Warning("[EggGuard] {} has no egg pickup template, egg slots or egg pool.", Owner().Name());
        return;
    }
    // One entry for each slot, even an unassigned one, so that the indexes of both lists agree.
    spawnedEggs.assign(eggSlots.size(), nullptr);
    std::vector<const EggDefinition*> kinds = KindsIn(eggPool);
    Shuffle(kinds);
    for (std::size_t i = 0; i < eggSlots.size(); ++i) {
        if (!eggSlots[i])
            continue;
        ClearSlot(*eggSlots[i]);
        // The order wraps around when there are more slots than kinds: three kinds on five slots
        // are laid as 0, 1, 2, 0, 1.
        if (!kinds.empty())
            SpawnEgg(static_cast<int>(i), *kinds[i % kinds.size()]);
    }
}

void EggGuard::SpawnEgg(int slotIndex, const EggDefinition& kind)
{
    EggPickup& pickup = Instantiate(*eggPickupTemplate, eggSlots[slotIndex]);
    pickup.Owner().SetName("Stealable_" + kind.id);
    pickup.Owner().SetLocalPosition({});
    pickup.Owner().SetLocalRotation({});
    pickup.Setup(&kind, this, slotIndex, EggSizePitySystem::RollSize());
    spawnedEggs[slotIndex] = pickup;
}

bool EggGuard::HandleEggDelivered(EggPickup& pickup, int slotIndex)
{
    // The identity check turns away a pickup from before a refresh, which would otherwise clear
    // the entry of the egg now in its slot.
    if (slotIndex < 0 || slotIndex >= std::ssize(spawnedEggs) || spawnedEggs[slotIndex] != &pickup)
        return false;
    spawnedEggs[slotIndex] = nullptr;
    pickup.Owner().Destroy();
    return true;
}

void EggGuard::Alert(Object* thief, IGuardVictim* guardVictim)
{
    if (!thief)
        return;
    // A wake-up still waiting for an earlier thief is dropped, so the new one gets the full delay.
    wakeUpRoutine.Stop();
    target = thief;
    victim = guardVictim;
    returning = chasing = fastApproaching = false;
    ShowAlert(false);
    AnimateSpeed(0);
    wakeUpRoutine = StartRoutine(WakeUp());
}

// Only sets the state; Tick does the walking. A second call on the way changes nothing, which
// matters because a catch can lead here twice.
void EggGuard::ReturnToPost()
{
    wakeUpRoutine.Stop();
    target = nullptr;
    victim = nullptr;
    chasing = fastApproaching = false;
    returning = true;
    ShowAlert(false);
}

Routine EggGuard::WakeUp()
{
    co_await Seconds(wakeUpDelay);
    if (!target)
        co_return;
    chasing = true;
    // Decided once for each chase. Chase only ever clears it, so a thief who gets far ahead later
    // is not approached fast again.
    fastApproaching = FlatDistance(Owner().Position(), target->Position()) > fastApproachDistance;
    ShowAlert(true);
    AnimateSpeed(ChaseSpeed() * (fastApproaching ? fastApproachSpeedMultiplier : 1));
}

void EggGuard::Chase()
{
    const Vec3 destination = target->Position();
    const float speed = ChaseSpeed();
    const float fastSpeed = speed * fastApproachSpeedMultiplier;
    // Looks one frame ahead so that a fast step does not end inside the distance: at a fast speed
    // of 20 and a 0.05 s frame, it slows down from 6 m instead of 5.
    if (FlatDistance(Owner().Position(), destination) <= fastApproachDistance + fastSpeed * Time::Delta())
        fastApproaching = false;
    MoveToward(destination, fastApproaching ? fastSpeed : speed);

    // Compares squares to save a root: with a radius of 1.25 the limit is 1.5625, so a thief 1.2 m
    // away (1.44) is caught.
    if (SquaredLength(Flat(destination - Owner().Position())) > hitRadius * hitRadius)
        return;
    if (victim)
        victim->OnCaughtByGuard(*this);
    else if (EggCarryController* hands = EggCarryController::Instance())
        hands->CaughtByGuard(this);
    // Sends the guard home whatever the calls above did, even if there was no theft left to end.
    ReturnToPost();
}

void EggGuard::WalkHome()
{
    MoveToward(homePosition, MoveSpeed());
    // Within 0.2 m it is put exactly on its post, so small errors do not build up from chase to
    // chase.
    if (SquaredLength(homePosition - Owner().Position()) > 0.04f)
        return;
    Owner().SetPosition(homePosition);
    Owner().SetRotation(homeRotation);
    returning = false;
    AnimateSpeed(0);
}

float EggGuard::ChaseSpeed() const
{
    const auto against = [this](double thiefPoints, float thiefSpeed) {
        // Equal points do not let a thief escape. A guard whose own speed is 9 chases at 9.5 if
        // such a thief runs 8.5, and at 9 if he runs 7; a thief with more points meets just the 9.
        return moveSpeedPoints < thiefPoints ? MoveSpeed()
                                             : std::max(MoveSpeed(), thiefSpeed + minimumChaseSpeedAdvantage);
    };
    if (victim)
        return against(victim->SpeedPoints(), victim->ActualSpeed());
    const SpeedManager* speed = SpeedManager::Instance();
    if (!speed)
        return MoveSpeed();
    const ThirdPersonController* player = ThirdPersonController::Instance();
    return against(speed->SpeedPoints(), player ? player->moveSpeed : speed->ActualSpeed());
}

void EggGuard::MoveToward(Vec3 destination, float speed)
{
    const Vec3 position = Owner().Position();
    // Flattened, so the guard keeps its own height and turns without tilting.
    const Vec3 offset = Flat(destination - position);
    // So close to the destination there is no usable direction to turn to.
    if (SquaredLength(offset) <= 0.0001f)
        return;
    Owner().SetPosition(MoveTowards(position, position + offset, speed * Time::Delta()));
    Owner().SetRotation(Slerp(Owner().Rotation(), LookRotation(offset), rotationSpeed * Time::Delta()));
    AnimateSpeed(speed);
}

void EggGuard::ShowAlert(bool alert)
{
    SetShown(sleepingIndicator, !alert);
    SetShown(alertIndicator, alert);
}

// Passes on IsBusy too, so the state must be changed before the call: WalkHome clears `returning`
// first, or the guard would come to rest still marked awake.
void EggGuard::AnimateSpeed(float speed)
{
    if (!animator)
        return;
    animator->SetFloat("HorizontalSpeed", speed);
    animator->SetBool("Awake", IsBusy());
}
