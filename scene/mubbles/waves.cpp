#include "scene/mubbles/waves.hpp"

#include "engine/core/assets.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/model.hpp"
#include "engine/render/scenery.hpp"
#include "mubbles/waves/floodra_manager.hpp"
#include "mubbles/waves/floodra_wave.hpp"
#include "scene/stage.hpp"
#include "services/ui/signs.hpp"

namespace {

// A wave is a breaker, too high to jump, over the lane's middle, and an ankle-deep wash from edge to edge. The islands
// lie beside the breaker and rise out of the wash, which is all that makes them safe.
constexpr Vec3 BreakerSize{11.2f, 3, 1.6f};
constexpr float WashHeight = 0.18f;
/// Keeps the wash off a player who stands just inside the heist lane.
constexpr float WashInset = 0.5f;
constexpr float IslandRadius = 2.3f;
constexpr float IslandStepHeight = 0.28f;
constexpr float IslandStepDepth = 0.5f;

void AddHitBox(Object& wave, Vec3 size)
{
    BoxCollider& box = wave.Add<BoxCollider>();
    box.isTrigger = true;
    box.size = size;
    box.center = WorldUp * (size.y / 2);
}

Object& CreateWaveTemplate(const Data& kind, float laneWidth)
{
    const auto label = kind.Get<std::string>("label");
    Object& object = Object::CreateTemplate(label + " wave");
    AddHitBox(object, BreakerSize);
    AddHitBox(object, {laneWidth - 2 * WashInset, WashHeight, BreakerSize.z});

    FloodraWave& wave = object.Add<FloodraWave>();
    wave.moveSpeed = kind.Get<float>("speed");
    wave.body = Model::Named(kind["model"]).Instantiate(&object);
    wave.body->SetLocalRotation(Euler(0, 180, 0));

    wave.labelTransform = UI::AddBoard(object, "Label", {0, 5.1f, 0}, {700, 130});
    Canvas& sheet = *wave.labelTransform->Get<Canvas>();
    sheet.standing = Standing::Label;
    sheet.minDistance = 12;
    UI::AddLabel(*wave.labelTransform, "Text", UI::Fill(), label, {.size = 105, .color = kind.Get<Color>("color")});
    return object;
}

/// `outward` is the way to the lane's nearer edge along X: 1 or -1.
void AddShelter(Scenery& scenery, Vec3 position, float outward)
{
    Object& island = scenery.Owner().CreateChild("Shelter", position);
    for (const float step : {0.0f, 1.0f}) {
        CylinderCollider& ground = island.Add<CylinderCollider>();
        ground.radius = IslandRadius - step * IslandStepDepth;
        ground.height = (step + 1) * IslandStepHeight;
        ground.center = WorldUp * (ground.height / 2);
    }
    scenery.Add(Model::Get("wave_shelter"), position);
    scenery.Add(Model::Get("wave_shelter_palm"), position + Vec3(outward * 1.2f, 0.5f, 1), outward > 0 ? 180 : 0);
}

/// On the two sides by turns, `spacing` metres apart on each.
void BuildShelters(Rect lane, float spacing)
{
    Scenery& scenery = Object::Create("Shelters").Add<Scenery>();
    const float fromMiddle = lane.Width() / 2 - IslandRadius - 0.1f;
    for (int i = 1; i < FloorToInt(2 * lane.Height() / spacing); ++i) {
        const float outward = i % 2 == 1 ? -1 : 1;
        const float z = lane.min.y + static_cast<float>(i) * spacing / 2;
        AddShelter(scenery, {lane.Center().x + outward * fromMiddle, 0, z}, outward);
    }
    // The lane lies to the right of the way up from home, so the signs are seen towards the right of the view, near
    // the column of buttons down that side of the screen: each stands a little towards home's side of its island.
    constexpr Vec3 TowardsHome{-1.2f, 4.6f, 0};
    for (Object* island : std::span(scenery.Owner().Children()).first(2)) {
        UI::AddSign(*island, "Sign", TowardsHome,
                    {.label = "Safe island", .icon = "check", .color = Palette::Green, .width = 3.6f});
    }
}

} // namespace

void BuildWaves(const Stage& stage)
{
    const Data content = Assets::Open("mubbles/waves");
    const Rect lane = stage.layout.mubbleLane;
    BuildShelters(lane, content.Get<float>("shelterSpacing"));

    Object& object = Object::Create("Waves");
    FloodraManager& waves = object.Add<FloodraManager>();
    waves.spawnPoint = object.CreateChild("SpawnPoint", {lane.Center().x, 0, lane.max.y});
    // Far enough up the lane for no wave to reach a player who stands on the safe line.
    waves.destroyPoint = object.CreateChild("DestroyPoint", {lane.Center().x, 0, lane.min.y + BreakerSize.z});
    for (const Data& kind : content["kinds"].Items())
        waves.waveTemplates.emplace_back(CreateWaveTemplate(kind, lane.Width()));

    waves.speedThresholdFor3rdWave = content.Get<int>("speedPointsForThirdKind");
    waves.speedThresholdFor4thWave = content.Get<int>("speedPointsForFourthKind");
    const glm::ivec2 series(content.Get<Vec2>("wavesInSeries"));
    const Vec2 interval = content.Get<Vec2>("secondsBetweenWaves");
    const Vec2 pause = content.Get<Vec2>("secondsBetweenSeries");
    waves.minWavesInSeries = series[0];
    waves.maxWavesInSeries = series[1];
    waves.minWaveInterval = interval[0];
    waves.maxWaveInterval = interval[1];
    waves.minSeriesPause = pause[0];
    waves.maxSeriesPause = pause[1];
}
