/*
 * Reads the camp data and, for each pet area, stands a camp model in the area's zone, posts a
 * guard in it and marks its nests. The model's named points say where things go: "guard" and
 * "nest1" onwards in the camp, "top" on the guard. The guard ends up holding its two indicators,
 * the nests and the pickup template, which all camps share. The zone objects have to be in the
 * scene already, as each camp is hung under one by name.
 */
#include "scene/eggs/camps.hpp"

#include "engine/core/assets.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/blob_shadow.hpp"
#include "engine/render/model.hpp"
#include "heist/camps/egg_guard.hpp"
#include "heist/camps/egg_pickup.hpp"
#include "scene/stage.hpp"
#include "services/effects/tweeners.hpp"
#include "services/interaction/prompt_room.hpp"
#include "services/text/number_formatter.hpp"
#include "services/ui/signs.hpp"

namespace {

/// The points that a thief has to beat, which show for as long as the guard is not chasing, and beside the prompt of
/// an egg that stands in front of the guard.
Object& AddSpeedTag(Object& guard, Vec3 head, double speedPoints)
{
    Object& tag = UI::AddTag(guard, "Asleep", head + WorldUp * 0.8f, {230, 76}, 34);
    tag.Get<Canvas>()->standing = Standing::Board;
    tag.Add<StepsAsideFromPrompts>();
    UI::AddPlate(tag, "Plate", UI::Fill(), Palette::Shade, "pill");
    UI::AddIcon(tag, "Icon", UI::At(Anchor::Left, {40, 4}, Vec2(84)), Sprite("shoe"));
    UI::AddText(tag, "Points", UI::Inset({.left = 84, .right = 18}), NumberFormatter::Format(speedPoints),
                {.size = 50, .color = Palette::SpeedText});
    return tag;
}

Object& AddAlarm(Object& guard, Vec3 head)
{
    Object& alarm = UI::AddBillboard(guard, "Alarm", head + WorldUp * 0.7f, Vec2(110));
    alarm.Get<Canvas>()->minDistance = 2;
    Image& disc = UI::AddIcon(alarm, "Disc", UI::Fill(), Sprite("circle_outlined"));
    disc.color = Palette::Red;
    UI::AddText(disc.Owner(), "Text", UI::Fill(), "!", {.size = 80});
    // It sits on the disc, and the "!" is the disc's child, so both swell together.
    auto& throb = disc.Owner().Add<UI::ScaleTweener>();
    throb.targetScale = Vec3(1.25f);
    throb.duration = 0.25f;
    return alarm;
}

EggGuard& AddGuard(Object& camp, Vec3 post, const std::string& areaName, const Data& entry)
{
    const Model& model = Model::Named(entry["guard"]);
    // BuildDayAndNight looks up "AngelGuard" and "DemonGuard" by name, so the suffix has to stay
    // the same in both places.
    Object& object = camp.CreateChild(areaName + "Guard", post);
    object.SetLocalRotation(Euler(0, 180, 0));
    object.Add<BlobShadow>().radius = 1.1f;
    model.Instantiate(&object);

    EggGuard& guard = object.Add<EggGuard>();
    guard.moveSpeedPoints = entry.Get<double>("speedPoints");
    if (guard.moveSpeedPoints < 1)
        entry["speedPoints"].Fail("must be at least 1");
    // Taken from the guard's model and used as an offset on the guard's object, which is its
    // parent. Each guard model must have this point.
    const Vec3 head = model.Point("top").value();
    guard.sleepingIndicator = AddSpeedTag(object, head, guard.moveSpeedPoints);
    guard.alertIndicator = AddAlarm(object, head);
    return guard;
}

/// The camp's model names them "nest1", "nest2" and so on.
std::vector<Ref<Object>> AddNests(Object& camp, const Model& model)
{
    std::vector<Ref<Object>> nests;
    // Counting stops at the first missing number: with nest1, nest2 and nest4 in the model, two
    // nests are made and nest4 is passed over.
    for (int number = 1; const auto place = model.Point("nest" + std::to_string(number)); ++number)
        nests.emplace_back(camp.CreateChild("Nest" + std::to_string(number), *place));
    return nests;
}

} // namespace

void BuildCamps(const Stage& stage)
{
    const Data camps = Assets::Open("world/camps");
    EggPickup& pickupTemplate = Object::CreateTemplate("EggPickup").Add<EggPickup>();

    for (const PetArea area : AllPetAreas) {
        // The enum's value is the index, so the layout must list its zones in the order of
        // PetArea. With too few zones, at() throws.
        const WorldLayout::Zone& zone = stage.layout.zones.at(static_cast<std::size_t>(area));
        const Model& model = Model::Named(camps[zone.area]["camp"]);
        // Under its zone, so that a special zone takes its camp and eggs along when it closes.
        Object& camp = model.Instantiate(Scene::FindByName(zone.area + "Zone", Inactive::Include), zone.area + "Camp");
        // Set after parenting and as a position in the world, so the zone's own place does not
        // shift it. The guard and the nests are placed relative to the camp.
        camp.SetPosition(zone.camp);

        EggGuard& guard = AddGuard(camp, model.Point("guard").value(), zone.area, camps[zone.area]);
        guard.petArea = area;
        guard.SetupEggSpawning(&pickupTemplate, AddNests(camp, model), {});
    }
}
