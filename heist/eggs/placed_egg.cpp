/*
 * Runs a planted egg from its creation to the pet it leaves behind. Create builds the object and
 * fixes the moment it is ready, and Tick renews the prompt as the remaining time changes. TryOpen
 * checks, reserves an inventory slot and rolls the pet, then hands over to the Reveal routine,
 * which plays the animations, gives up the slot and adds the pet. The reservation must be released
 * on every way out.
 */
#include "heist/eggs/placed_egg.hpp"

#include "engine/core/log.hpp"
#include "engine/tween/tweens.hpp"
#include "heist/eggs/egg_definition.hpp"
#include "heist/eggs/egg_game_time.hpp"
#include "heist/eggs/egg_inventory.hpp"
#include "heist/eggs/egg_motion.hpp"
#include "heist/eggs/egg_pen.hpp"
#include "heist/eggs/egg_permanent_boosts.hpp"
#include "heist/eggs/egg_visual_factory.hpp"
#include "heist/eggs/egg_world_label.hpp"
#include "heist/pets/pet_collection.hpp"
#include "heist/pets/pet_pen.hpp"
#include "heist/pets/pet_visual_factory.hpp"
#include "services/analytics/firebase_events.hpp"
#include "services/interaction/interaction_panel.hpp"

namespace {

// Bigger eggs take longer: size 1.2 is three times the smallest 0.4, so a kind of 60 seconds
// enters the boosts as 180.
int HatchSeconds(const EggDefinition& kind, float size)
{
    return EggPermanentBoosts::GetHatchDurationSeconds(kind.hatchDurationSeconds *
                                                       EggSizeSystem::GetStatMultiplier(size));
}

} // namespace

PlacedEgg& PlacedEgg::Create(EggPen* pen, Object& parent, Vec3 position, const EggDefinition* definition, PetArea area,
                             const Material& dirtMaterial, std::int64_t readyAtUnixSeconds, float sizeMultiplier)
{
    // Clamped once here, so that the model's scale, the wait and the stored size agree.
    const float size = EggSizeSystem::Clamp(sizeMultiplier);
    Object& object = Object::Create("PlacedEgg_" + (definition ? definition->id : "Unknown"));
    object.SetParent(&parent, Keep::WorldPose);
    object.SetPosition(position);

    EggVisualFactory::CreateDirt(object, dirtMaterial);
    Object& visual = EggVisualFactory::CreateEgg(object, definition, "EggVisual", true);
    // The returned holder has its origin at the egg's bottom, so the egg grows upwards and stays
    // on the ground.
    visual.SetLocalScale(size);
    // Measured after the scaling, so the panel point and the label follow the size: a top of 2
    // puts them at heights 1 and 2.4. The 1.3 stands in when the visual draws nothing.
    const float top = EggVisualFactory::GetTopLocalY(object, visual, 1.3f);

    PlacedEgg& placed = object.Add<PlacedEgg>();
    placed.egg = definition;
    placed.owner = pen;
    placed.petArea = area;
    placed.sizeMultiplier = size;
    // A saved ready time is kept as it is, so only an egg without one gets a wait computed from
    // its kind and size. The definition is not null here, since CreateEgg throws on null.
    placed.hatchReadyUnixSeconds = readyAtUnixSeconds > 0
                                       ? readyAtUnixSeconds
                                       : EggGameTime::CurrentUnixSeconds() + HatchSeconds(*definition, size);
    placed.shakeTarget = visual;
    placed.panelPoint = object.CreateChild("PanelPoint", {0, top * 0.5f, 0});
    placed.detectionRadius = 1.3f;
    // Needs the egg and its ready time, which make up the prompt's text, so it comes after the
    // fields are set.
    placed.RefreshPrompt();
    placed.StartShaking();

    if (EggWorldLabel* label = pen ? pen->CreateWorldLabel(object) : nullptr) {
        label->Owner().SetLocalPosition({0, top + 0.4f, 0});
        label->Bind(placed);
    }
    return placed;
}

PlacedEgg& PlacedEgg::Create(Object& parent, Vec3 position, const EggDefinition* definition,
                             const Material& dirtMaterial)
{
    // The ready time of 0 makes the full wait start now.
    return Create(parent.GetInParents<EggPen>(), parent, position, definition, PetArea::Forest, dirtMaterial, 0,
                  EggSizeSystem::MinimumSize);
}

void PlacedEgg::Begin()
{
    RefreshPrompt();
    InteractionTrigger::Begin();
    // Create has already started the shake, and starting again would throw its cycle back to the
    // beginning.
    if (!shakeTween)
        StartShaking();
}

void PlacedEgg::Tick()
{
    InteractionTrigger::Tick();
    // The text changes only with the whole second, so the prompt is not rebuilt every frame.
    if (RemainingSeconds() != lastDisplayedRemaining)
        RefreshPrompt();
}

std::int64_t PlacedEgg::RemainingSeconds() const
{
    const std::int64_t now = EggGameTime::CurrentUnixSeconds();
    // Nothing is counted down; the rest is worked out anew from the clock. Ready at 1000, the egg
    // has 60 seconds left at 940 and 0 from 1000 on.
    return hatchReadyUnixSeconds > now ? hatchReadyUnixSeconds - now : 0;
}

std::string PlacedEgg::GetInteractionName() const
{
    const std::int64_t remaining = RemainingSeconds();
    return remaining > 0 ? fmt::format("{} ({})", DisplayNameOf(egg), EggGameTime::FormatMinutes(remaining))
                         : DisplayNameOf(egg);
}

void PlacedEgg::SetOwner(EggPen* pen)
{
    owner = pen;
}

void PlacedEgg::SetHatchReadyTime(std::int64_t unixSeconds)
{
    // Here 0 makes the egg ready at once, whereas in Create it starts a full wait.
    hatchReadyUnixSeconds = unixSeconds > 0 ? unixSeconds : EggGameTime::CurrentUnixSeconds();
    RefreshPrompt();
    if (owner)
        owner->SavePlacedEggs();
}

void PlacedEgg::RefreshPrompt()
{
    lastDisplayedRemaining = RemainingSeconds();
    SetData(GetInteractionName(), 0, InteractionType::Open);
    // A panel that is already showing this egg has to be told that the text changed.
    if (InteractionPanel* prompt = InteractionPanel::Instance())
        prompt->RefreshIfActive(this);
}

void PlacedEgg::StartShaking()
{
    if (!shakeTarget)
        return;
    // An old wobble would go on turning the same object, and stopping it can leave the egg tilted,
    // hence the reset of the rotation.
    shakeTween.Kill();
    shakeTarget->SetLocalRotation({});
    shakeTween = EggMotion::Wobble(*this, *shakeTarget, {firstShakeDelay, shakeAngle, shakeDuration, shakeInterval});
}

void PlacedEgg::OnInteractionCompleted()
{
    // A hold that came too early has used up the prompt, so the player counts as arriving anew.
    if (!TryOpen())
        playerInside = false;
}

bool PlacedEgg::TryOpen()
{
    // The prompt and the hatch list can both ask, and a second opening during the reveal would
    // roll another pet.
    if (isOpening)
        return false;
    if (!IsReady()) {
        Log::Warning("[PlacedEgg] {} is not ready yet", DisplayNameOf(egg));
        return false;
    }
    EggInventory* inventory = EggInventory::Instance();
    // The slot is held in this egg's name for the length of the reveal, so the inventory cannot
    // fill up before the pet arrives.
    if (!inventory || !inventory->TryReserveSlot(*this)) {
        Log::Warning("[PlacedEgg] The player inventory is full");
        return false;
    }
    // The roll waits for the slot, so an attempt refused for lack of room rolls nothing.
    const PetDefinition* pet = egg ? egg->RollPet(petArea) : nullptr;
    if (!pet) {
        inventory->ReleaseSlot(*this);
        Log::Warning("[PlacedEgg] Egg {} has no configured pet drops", egg ? egg->id : "Unknown");
        return false;
    }

    // Set before the event is raised, so listeners already see the egg as opening. It also hides
    // the world label at its next late step.
    isOpening = true;
    FirebaseEvents::ReportFirstEggOpened();
    AnyOpeningStarted.Raise(*this);
    // The base class's step runs only for an opening that succeeds; after a refusal the override
    // resets playerInside instead.
    InteractionTrigger::OnInteractionCompleted();
    SetEnabled(false);
    StartRoutine(Reveal(pet));
    return true;
}

Routine PlacedEgg::Reveal(const PetDefinition* pet)
{
    // The wobble and the pop animate the same object, so the wobble has to end first.
    shakeTween.Kill();
    if (shakeTarget) {
        const Tween pop = EggMotion::Pop(*this, *shakeTarget,
                                         {.swell = 0.35f, .angle = 22, .duration = 0.35f, .shrinkDuration = 0.22f});
        co_await pop;
    }
    const Tween show = ShowPet(*pet);
    co_await show;

    // The reserved slot is given back just before the pet is added, so that the pet can take it.
    // Nothing is awaited in between, which keeps the gap from spanning a frame.
    if (EggInventory* inventory = EggInventory::Instance())
        inventory->ReleaseSlot(*this);
    PetCollection::EnsureInstance().Add(pet, petArea, sizeMultiplier, true);
    // With a pen, the pen finishes the egg off; without one the egg destroys its own object.
    if (owner)
        owner->OpenPlacedEgg(*this);
    else
        Owner().Destroy();
}

Tween PlacedEgg::ShowPet(const PetDefinition& pet)
{
    constexpr float height = 1.25f;
    Object& body = PetVisualFactory::Create(Owner(), &pet, "PetReveal", sizeMultiplier);
    if (PetPen* petPen = PetPen::Instance())
        petPen->CelebrateHatch(Owner().Position());

    // Read before the scale is set to 0, because the factory's scale is the target that the growth
    // is based on.
    const Vec3 fullScale = body.LocalScale();
    body.SetLocalPosition({0, 0.8f, 0});
    body.SetLocalScale(0);
    // The body grows to 1.25 times its full scale while it rises and turns, then hops and shrinks
    // away. The turn takes 0.7 seconds and so outlasts the 0.45 of the growth and the rise.
    return Tweens::Sequence(*this)
        .Then(Tweens::Scale(body, fullScale * 1.25f, 0.45f).Eased(Ease::OutBack))
        .With(Tweens::MoveLocalY(body, height, 0.45f))
        .With(Tweens::Turn(body, {0, 360, 0}, 0.7f))
        .Then(Tweens::JumpLocal(body, {0, height, 0}, 0.4f, 2, 0.75f))
        .Then(Tweens::Scale(body, 0, 0.2f).Eased(Ease::InBack));
}
