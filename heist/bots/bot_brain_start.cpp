/*
 * Gets a rival ready to play. Configure and the setters have to come before Begin, which reads
 * their values once: it labels the nameplate, rolls the starting progress, fills the pens and then
 * enters Idle. Filling the pens uses the same Plant and TryAdd calls as normal play.
 */
#include "heist/bots/bot_brain.hpp"

#include "engine/core/instantiate.hpp"
#include "engine/ui/text.hpp"
#include "heist/bots/bot_agent.hpp"
#include "heist/bots/bot_base.hpp"
#include "heist/bots/bot_egg_pen.hpp"
#include "heist/bots/bot_loot.hpp"
#include "heist/bots/bot_pet_pen.hpp"
#include "heist/bots/bot_treadmill.hpp"
#include "services/shared/weighted_pick.hpp"
#include "services/text/blanks.hpp"

namespace {

/// Both ends included, in either order.
int RandomCount(int a, int b)
{
    // Range leaves out its upper end for whole numbers, hence the 1: 6 and 2 draw from 2 to 6.
    return Random::Range(std::min(a, b), std::max(a, b) + 1);
}

} // namespace

void BotBrain::Wake()
{
    if (!agent)
        agent = Owner().Get<BotAgent>();
    if (IsBlank(botName))
        botName = Owner().Name();
}

void BotBrain::Configure(const BotBase* base)
{
    // Without a base the fields keep what they had.
    if (!base)
        return;
    eggPen = base->EggPen();
    petPen = base->PetPen();
    treadmill = base->Treadmill();
    homePoint = base->HomePoint();
    homeArriveDistance = std::max(0.5f, base->ApproachRadius());
}

void BotBrain::SetBotName(std::string_view name)
{
    botName = IsBlank(name) ? Owner().Name() : Trim(name);
}

void BotBrain::SetStartSpeedPoints(double min, double max)
{
    startSpeedPointsMin = std::max(1.0, std::min(min, max));
    startSpeedPointsMax = std::max(startSpeedPointsMin, max);
}

void BotBrain::Begin()
{
    CreateNameplate();
    if (applyStartProgress && agent)
        ApplyStartProgress();
    // Comes after the starting progress, so that the treadmill's level fits the points just
    // rolled.
    if (treadmill)
        treadmill->RefreshLevel(SpeedPoints());
    // The random delay keeps bots that begin together from all choosing in the same frame.
    EnterFor(BotState::Idle, Random::Range(0.0f, startDelaySpread));
}

void BotBrain::CreateNameplate()
{
    if (!nameplateTemplate)
        return;
    Object& nameplate = Instantiate(*nameplateTemplate, &Owner());
    nameplate.SetLocalPosition(nameplateLocalOffset);
    nameplate.SetLocalRotation({});
    // The name is copied once, so a later SetBotName doesn't reach the label.
    if (Text* label = nameplate.GetInChildren<Text>(Inactive::Include))
        label->text = botName;
}

void BotBrain::ApplyStartProgress()
{
    const auto [fewest, most] = std::minmax(startSpeedPointsMin, startSpeedPointsMax);
    // The 1 gives the highest whole number its share: for 30 and 90, a value of 0.5 makes 60.5 and
    // so 60. A value of 1 would make 91, which the outer limit brings back to 90.
    agent->SetSpeedPoints(std::min(most, std::floor(fewest + (most - fewest + 1) * Random::Value())));
    if (randomizeTrailAtStart)
        EquipRandomTrail();
    if (eggPen)
        PrefillEggPen();
    if (petPen)
        PrefillPetPen();
}

void BotBrain::PrefillEggPen()
{
    // The count goes down even when no egg is rolled, so the loop ends in any case, perhaps with
    // fewer eggs than drawn.
    for (int left = RandomCount(startEggsMin, startEggsMax); left > 0 && eggPen->HasFreeSlot(); --left) {
        const PetArea area = PickStartArea();
        if (const EggDefinition* kind = BotLoot::RollEgg(area)) {
            const CarriedEgg egg{kind, area, EggSizeSystem::RollRandomSize()};
            // Different head starts keep the first eggs from all ripening together.
            Plant(egg, Random::Range(0.05f, 0.95f));
        }
    }
}

void BotBrain::PrefillPetPen()
{
    for (int left = RandomCount(startPetsMin, startPetsMax); left > 0 && petPen->HasFreeSlot(); --left) {
        if (const PetDefinition* pet = BotLoot::RollPet(BotLoot::RollEgg(PickStartArea())))
            petPen->TryAdd(pet, EggSizeSystem::RollRandomSize());
    }
}

PetArea BotBrain::PickStartArea() const
{
    return allowedAreas.empty() ? PetArea::Forest : PickAny(allowedAreas);
}
