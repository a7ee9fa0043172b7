/*
 * Builds the fusion rules from their asset and then the machine in the yard: model, collider,
 * signs, screen and pads. One FuseMachine component on the place ties them together. The two pads
 * with a detection radius point back to it, and the screen follows its OnStateChanged.
 */
#include "scene/mubbles/fuse_machine.hpp"

#include "engine/core/assets.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/model.hpp"
#include "mubbles/catalog/mubble_database.hpp"
#include "mubbles/fusion/fuse_machine.hpp"
#include "mubbles/fusion/fuse_manager.hpp"
#include "mubbles/fusion/fuse_spots.hpp"
#include "scene/stage.hpp"
#include "services/ui/signs.hpp"

namespace {

// The deposit pad and the panel pad are about 3.62 apart, more than twice this radius, so the
// player is never on both at once. Above 1.8 their circles would overlap.
constexpr float PadRadius = 1.6f;

void BuildFusionRules()
{
    FuseManager& rules = Object::Create("FuseManager").Add<FuseManager>();
    for (const Data& row : Assets::Open("mubbles/fusion")["rows"].Items()) {
        // A row may leave out a drop, which is then stored as null. The others are pointers to the
        // database's own entries, not copies, so those entries have to stay where they are.
        const auto kind = [&row](std::string_view key) {
            return row.Has(key) ? &MubbleDatabase::Named(row[key]) : nullptr;
        };
        rules._fusionConfigs.push_back({row["rarity"].AsEnum<MubbleRarity>(MubbleRarityNames), kind("weakDrop"),
                                        kind("strongDrop"), kind("nextTierDrop")});
    }
}

template <typename Spot>
void AddPad(FuseMachine& machine, std::string name, Vec3 position)
{
    Spot& spot = machine.Owner().CreateChild(std::move(name), position).Add<Spot>();
    spot.detectionRadius = PadRadius;
    spot._machine = machine;
}

/// The screen on the machine's front shows the time while it fuses, and how full it is otherwise.
void AddScreen(FuseMachine& machine, Object& body)
{
    Object& screen = UI::AddBoard(body, "Screen", {0, 1.02f, 1.5f}, {236, 70}, 180);
    machine._worldTimerTexts.emplace_back(
        UI::AddText(screen, "Timer", UI::Fill(), {}, {.size = 54, .color = Palette::Yellow}));
    Text& count = UI::AddText(screen, "Count", UI::Fill(), {}, {.size = 58, .color = Palette::CashText});

    // The handler keeps references to the machine, the count and the animator, so all three have
    // to live as long as it can be called, and the body's model must have an Animator. The count
    // is emptied during a fusion because the timer fills the same board.
    machine.OnStateChanged.Subscribe(count, [&machine, &count, &animator = *body.Get<Animator>()] {
        count.text = machine.IsFusing() ? "" : fmt::format("{} / {}", machine.GetFilledCount(), FuseMachine::SlotCount);
        animator.SetBool("Fusing", machine.IsFusing());
    });
}

} // namespace

void BuildFuseMachine(const Stage& stage)
{
    BuildFusionRules();

    Object& place = stage.CreatePlace("FuseMachine");
    Model::Get("fuse_machine_yard").Instantiate(&place, "Yard");
    Object& body = Model::Get("fuse_machine").Instantiate(&place);
    body.SetLocalPosition({0, 0, -2});
    body.Get<MeshRenderer>()->fadesWhenInTheWay = true;
    // The box reaches from the ground to 5 high and its front is at z = -2.3 + 1.6 = -0.7. The
    // deposit pad's circle begins at 1.2 - 1.6 = -0.4, so the whole pad stays free to stand on.
    BoxCollider& walls = place.Add<BoxCollider>();
    walls.center = {0, 2.5f, -2.3f};
    walls.size = {9.2f, 5, 3.2f};
    UI::AddSign(place, "Sign", {0, 5.7f, -2}, {.label = "Fuse Machine", .icon = "mubble", .color = Palette::Purple});
    UI::AddSign(place, "DepositSign", {3.7f, 3.1f, -2},
                {.label = "Bring 4 Mubbles", .icon = "arrow_down", .color = Palette::Green, .width = 3.2f});

    FuseMachine& machine = place.Add<FuseMachine>();
    machine._machineModel = body;
    machine._jumpPower = 0.6f;
    machine._resultSpawnPoint = place.CreateChild("FuseResultSpot", {-3.7f, 0, 1.2f});
    AddScreen(machine, body);
    AddPad<FuseDepositZone>(machine, "FuseDepositZone", {3.6f, 0, 1.2f});
    AddPad<FuseMachineTrigger>(machine, "FusePanelSpot", {0, 0, 1.6f});
}
