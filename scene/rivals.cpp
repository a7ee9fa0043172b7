/*
 * Prepares what the rival bots are spawned from: a base with pens, treadmill and hut, a bot with
 * its nameplate, and the exit zone on the plaza. BuildRivals opens one data file and passes its
 * "base" part to one template and its "bot" part to the other, so capacities, unlock points and
 * weights are tuned there, while places and sizes are fixed here. In the base, the pens, the
 * treadmill and the home point come first, because BotBase is set up with pointers to them; the
 * hut comes last, because it adds to that BotBase.
 */
#include "scene/rivals.hpp"

#include "engine/core/assets.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/model.hpp"
#include "heist/bots/bot_agent.hpp"
#include "heist/bots/bot_base.hpp"
#include "heist/bots/bot_brain.hpp"
#include "heist/bots/bot_egg_pen.hpp"
#include "heist/bots/bot_exit_zone.hpp"
#include "heist/bots/bot_pet_pen.hpp"
#include "heist/bots/bot_treadmill.hpp"
#include "scene/building.hpp"
#include "scene/character_rig.hpp"
#include "scene/player_content.hpp"
#include "scene/stage.hpp"
#include "scene/treadmill.hpp"
#include "services/ui/signs.hpp"

// A base is 11 m square and faces +Z. All that is solid stands in its back half, which no bot's way crosses.

namespace {

// Takes the point on the ground under the box, not its middle: a fence 0.8 high gets its centre at
// 0.4 and so stands on the ground.
BoxCollider& AddBox(Object& parent, std::string name, Vec3 foot, Vec3 size)
{
    BoxCollider& box = parent.CreateChild(std::move(name), foot).Add<BoxCollider>();
    box.center = {0, size.y / 2, 0};
    box.size = size;
    return box;
}

// A flat trigger area with a pen component on it. The size is given as seen from above, so its y
// becomes the depth along Z.
template <typename Pen>
Pen& AddPen(Object& base, std::string name, Vec3 middle, Vec2 size)
{
    BoxCollider& area = AddBox(base, std::move(name), middle, {size.x, 0.1f, size.y});
    area.isTrigger = true;
    Pen& pen = area.Owner().Add<Pen>();
    // Every layer but the characters', so that a bot in the pen is not taken for ground.
    pen.groundMask = ~MaskOf(CharacterLayer);
    return pen;
}

BotEggPen& AddEggPen(Object& base, int capacity)
{
    // Covers x from -5.1 to -0.9 and z from -1.1 to 4.1, which keeps it inside the base's 5.5 on
    // each side and 0.6 in front of the paddock.
    BotEggPen& pen = AddPen<BotEggPen>(base, "EggBed", {-3, 0, 1.5f}, {4.2f, 5.2f});
    pen.Setup(nullptr, nullptr, {.color = Color::Hex(0x8A5A33)}, capacity);
    pen.boundsInset = 0.6f;
    pen.minimumEggSpacing = 1;
    return pen;
}

BotPetPen& AddPetPen(Object& base, int capacity)
{
    constexpr Vec2 size{6.2f, 3.4f};
    constexpr float height = 0.8f;
    constexpr float thickness = 0.25f;
    BotPetPen& pen = AddPen<BotPetPen>(base, "Paddock", {-2, 0, -3.4f}, size);
    pen.Setup(nullptr, nullptr, capacity);
    // Each pass makes two opposite fences, at z = ±1.7 and x = ±3.1 from the middle. They are
    // children with colliders of their own, so they are solid while the pen's own box stays a
    // trigger.
    for (const float side : {-0.5f, 0.5f}) {
        AddBox(pen.Owner(), "Fence", {0, 0, side * size.y}, {size.x, height, thickness});
        AddBox(pen.Owner(), "Fence", {side * size.x, 0, 0}, {thickness, height, size.y});
    }
    return pen;
}

BotTreadmill& AddTreadmill(Object& base, std::vector<double> unlockSpeedPoints)
{
    // Its open end is towards the home point.
    Object& machine = base.CreateChild("BotTreadmill", {3.3f, 0, 0.9f});
    // The quarter turn lays the deck's length of 3.4 along X and its width of 2 along Z.
    machine.SetLocalRotation(Euler(0, 90, 0));
    const TreadmillRig rig = BuildTreadmillRig(machine);
    BotTreadmill& treadmill = machine.Add<BotTreadmill>();
    // The levels and the tick interval come from the same content as the player's treadmill.
    treadmill.Setup(&rig.runAnchor, rig.levels, 0, 1, TreadmillContent::Get().tickInterval);
    treadmill.SetUnlockThresholds(std::move(unlockSpeedPoints));
    return treadmill;
}

void AddHut(BotBase& base)
{
    Object& hut = base.Owner().CreateChild("Hut", {3.4f, 0, -3.5f});
    AddBuilding(hut, "bot_hut", {0, 1.6f, 0}, {3, 3.2f, 3});
    // The paintwork is a model apart from the hut, so the base can hold its renderer without the
    // rest of the hut.
    MeshRenderer* roof = Model::Get("bot_hut_paintwork").Instantiate(&hut, "Paintwork").Get<MeshRenderer>();
    roof->fadesWhenInTheWay = true;
    base.paintwork.emplace_back(roof);

    Object& sign = UI::AddBillboard(hut, "NameSign", {0, 4.6f, 0}, {400, 120}, 60);
    sign.Get<Canvas>()->minDistance = 10;
    base.signPlate = UI::AddPanel(sign, "Plate", UI::Fill());
    // The icon reaches from 2 to 118, just short of the name, which begins at 120.
    UI::AddIcon(sign, "Icon", UI::At(Anchor::Left, {60, 6}, Vec2(116)), Sprite("home"));
    base.signText = UI::AddText(sign, "Name", UI::Inset({.left = 120, .right = 24}), {}, {.size = 72});
}

void BuildBaseTemplate(const Data& tuning)
{
    Object& root = Object::CreateTemplate("BotBase");
    Model::Get("bot_base").Instantiate(&root);
    BotEggPen& eggPen = AddEggPen(root, tuning.Get<int>("eggCapacity"));
    BotPetPen& petPen = AddPetPen(root, tuning.Get<int>("petCapacity"));
    BotTreadmill& treadmill = AddTreadmill(root, tuning.Get<std::vector<double>>("levelUnlockSpeedPoints"));
    Object& doormat = root.CreateChild("HomePoint", {0.3f, 0, 3});

    BotBase& base = root.Add<BotBase>();
    // One doormat serves as both of the points that Setup takes.
    base.Setup(&eggPen, &petPen, &doormat, &doormat, &treadmill, 1);
    base.paintwork.emplace_back(Model::Get("bot_base_paintwork").Instantiate(&root, "Paintwork").Get<MeshRenderer>());
    AddHut(base);
}

// A template apart from the bot's: the brain keeps a reference to it and an offset of 2.9 m
// upwards.
Object& BuildNameplateTemplate()
{
    Object& root = Object::CreateTemplate("BotNameplate");
    UI::AddText(UI::AddTag(root, "Sheet", {}, {260, 64}, 35), "Name", UI::Fill(), {}, {.size = 38});
    return root;
}

void BuildBotTemplate(const Data& tuning)
{
    Object& root = Object::CreateTemplate("Bot");
    BuildCharacterRig(root, Model::Get("rival_1"));
    BotAgent& agent = root.Add<BotAgent>();
    agent.carryPoint = AddArmCarryPoint(root, "BotCarryPoint");
    agent.carryBoolParam = ArmCarryPose;

    BotBrain& brain = root.Add<BotBrain>();
    brain.nameplateTemplate = BuildNameplateTemplate();
    brain.nameplateLocalOffset.y = 2.9f;
    tuning.ReadInto("stealWeight", brain.stealWeight);
    tuning.ReadInto("startEggsMax", brain.startEggsMax);
    tuning.ReadInto("startPetsMin", brain.startPetsMin);
    tuning.ReadInto("startPetsMax", brain.startPetsMax);
}

} // namespace

void BuildRivals(const Stage& stage)
{
    const Data tuning = Assets::Open("Bots/templates");
    BuildBaseTemplate(tuning["base"]);
    BuildBotTemplate(tuning["bot"]);

    // From the plaza there is a clear straight line to every base and to every camp.
    Object& exit = Object::Create("BotExitZone");
    // Only the plaza's position is used; its yaw is left out, unlike in Stage::CreatePlace.
    exit.SetPosition(stage.layout.PlaceNamed("Plaza").position);
    exit.Add<BotExitZone>();
}
