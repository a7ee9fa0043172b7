/*
 * Prepares the creatures' pickup templates and builds the zones along the lane in which they
 * appear. BuildMubbleSpawnZones first makes a template for each kind in the catalog, then one zone
 * for each entry of the lane content, and last the rare zone, which alone gets a countdown board
 * and a notice. BuildZone is shared by both zone types: it places and decorates the ground and
 * copies the content's limits and times into the component.
 */
#include "scene/mubbles/spawn_zones.hpp"

#include "engine/render/model.hpp"
#include "engine/render/scenery.hpp"
#include "mubbles/catalog/mubble_info_ui.hpp"
#include "mubbles/catalog/mubble_pickup.hpp"
#include "mubbles/catalog/rare_mubble_spawn_zone.hpp"
#include "player/character/randomize_animation_start.hpp"
#include "scene/mubbles/mubble_content.hpp"
#include "scene/stage.hpp"
#include "services/interaction/prompt_card.hpp"
#include "services/ui/signs.hpp"

namespace {

void BuildPickupTemplate(const MubbleData& kind)
{
    // A kind that already has its template is left alone, so building the zones again does not
    // make a second one.
    if (kind.PickupTemplate())
        return;
    MubblePickup& pickup = MubblePickup::CreateTemplate(kind);
    Object& root = pickup.Owner();
    root.FindChild("Model")->Add<RandomizeAnimationStart>();
    Model::Get("mubble_pickup_glow").Instantiate(&root, "Glow").Get<MeshRenderer>()->material.color =
        kind.GetRarityColor();

    // Label and prompt are placed from the top of the kind's model, so tall creatures do not cover
    // them. A model 1.5 m high has its label at 2.35 m and its prompt, once lifted, at 3.7 m.
    const float height = kind.model->LocalBounds().max.y;
    Object& sheet = UI::AddTag(root, "Label", {0, height + 0.85f, 0}, {260, 140}, 26);
    MubbleInfoUI& label = sheet.Add<MubbleInfoUI>();
    // The four lines fill the sheet's 140 units from the top: 0 to 32, 30 to 72, 70 to 102 and 100
    // to 140. A larger line needs the ones below it moved, and the sheet made taller.
    label.timerText = UI::AddText(sheet, "Timer", UI::FromTop(0, 32), {}, {.size = 26});
    label.nameText = UI::AddText(sheet, "Name", UI::FromTop(30, 42), {}, {.size = 36});
    label.rarityText = UI::AddText(sheet, "Rarity", UI::FromTop(70, 32), {}, {.size = 27});
    label.incomeText = UI::AddText(sheet, "Income", UI::FromTop(100, 40), {}, {.size = 33, .color = Palette::CashText});

    pickup.infoUI = label;
    pickup.detectionRadius = 1.9f;
    pickup.panelPoint = root.CreateChild("PanelPoint", {0, height + 2.2f - PromptCard::LiftInMetres, 0});
}

/// A dotted carpet in the rarity's colour, with crystals along its sides and a sign at its near end.
void Decorate(Object& place, MubbleRarity rarity, Vec2 size)
{
    const Color color = MubbleData::ColorOf(rarity);
    const Model& carpet = Model::Get("mubble_zone_carpet");
    Scenery& scenery = place.Add<Scenery>();
    // The two carpets and the dots lie a few millimetres apart in height. At one height, the
    // surfaces would flicker through each other. The upper carpet is 0.8 m smaller each way, which
    // leaves a border of 0.4 m in the full colour.
    scenery.Add(carpet, place.ToWorld({0, 0.062f, 0}), 0, {size.x, 1, size.y}, {color});
    scenery.Add(carpet, place.ToWorld({0, 0.068f, 0}), 0, {size.x - 0.8f, 1, size.y - 0.8f},
                {Lerp(color, Colors::White, 0.62f)});
    constexpr float DotSpacing = 2.6f;
    // The conversion drops the fraction: a width of 11 m gives 11 / 2.6 = 4.2, so 4 dots. A zone
    // shorter than one spacing either way gets none.
    const glm::ivec2 dots(size / DotSpacing);
    for (int row = 0; row < dots.y; ++row) {
        // Every second row has one dot fewer and is centred by its own count, which shifts it by
        // half a spacing. With 4 dots, even rows stand at -3.9, -1.3, 1.3 and 3.9, and odd rows at
        // -2.6, 0 and 2.6.
        for (int column = 0; column < dots.x - row % 2; ++column) {
            const Vec2 at = (Vec2(column, row) - Vec2(dots.x - row % 2 - 1, dots.y - 1) / 2.0f) * DotSpacing;
            scenery.Add(Model::Get("mubble_zone_dot"), place.ToWorld({at.x, 0.069f, at.y}), 0, Vec3(1),
                        {Lerp(color, Colors::White, 0.85f)});
        }
    }
    // Six crystals, at the corners and the middles of the long sides, each 0.2 m inside the
    // carpet's edge.
    for (const float x : {-0.5f, 0.5f}) {
        for (const float z : {-0.5f, 0.0f, 0.5f}) {
            const Vec3 at = place.ToWorld({x * (size.x - 0.4f), 0, z * (size.y - 0.4f)});
            scenery.Add(Model::Get("mubble_zone_crystal"), at, 0, Vec3(1), {color});
        }
    }

    // The near end is the one with the lower z, so the post stands 0.3 m inside that edge and 1.6
    // m in from the side.
    const Vec3 post{size.x / 2 - 1.6f, 0, 0.3f - size.y / 2};
    scenery.Add(Model::Get("mubble_notice_post"), place.ToWorld(post));
    Object& sign =
        UI::AddSign(place, "Sign", post + WorldUp * 2.85f,
                    {.label = MubbleData::TextKeyOf(rarity), .icon = "mubble", .color = color, .width = 3.6f});
    // Metres. It stays on its post until the camera is almost there, rather than leave the post bare.
    sign.Get<Canvas>()->minDistance = 6;
}

// The template parameter is the component to add and must have the fields set below; the content's
// Zone is a separate type.
template <typename Zone>
Zone& BuildZone(const Stage& stage, const MubbleLaneContent::Zone& content)
{
    const Vec2 size{MubbleLaneContent::Get().zoneWidth, content.endZ - content.startZ};
    Object& place = Object::Create(NameOf(content.rarity) + "SpawnZone");
    // An object is placed by its middle, while the content gives the two ends. For a zone from 10
    // to 40, the depth is 30 and the middle is at 25.
    place.SetPosition({stage.layout.mubbleLane.Center().x, 0, content.startZ + size.y / 2});
    Decorate(place, content.rarity, size);

    constexpr float Margin = 1.3f;
    Zone& zone = place.Add<Zone>();
    zone.database = &MubbleCatalog();
    zone.rarity = content.rarity;
    zone.maxMubbles = content.maxMubbles;
    // The bounds lie 45 percent to either side of the content's interval, which stays their
    // midpoint: 10 seconds becomes 5.5 to 14.5.
    zone.spawnIntervalMin = content.spawnInterval * 0.55f;
    zone.spawnIntervalMax = content.spawnInterval * 1.45f;
    zone.mubbleLifetime = content.lifetime;
    // The margin comes off both sides, so a carpet 11 m wide leaves 8.4 m for spawning, clear of
    // the border and the crystals.
    zone.zoneSize = {size.x - 2 * Margin, 1, size.y - 2 * Margin};
    return zone;
}

/// It stands at home, so that the player can set out in time.
Text& BuildCountdownBoard(const Stage& stage)
{
    Object& place = stage.CreatePlace("CelestialBoard");
    for (const float x : {-1.8f, 1.8f})
        Model::Get("mubble_notice_post").Instantiate(&place, "Post").SetLocalPosition({x, 0, -0.15f});
    Object& board = UI::AddBoard(place, "Board", {0, 3.1f, 0}, {500, 220}, 180);
    UI::AddPanel(board, "Plate", UI::Fill());
    UI::AddIcon(board, "Icon", UI::At(Anchor::BottomLeft, {76, 74}, Vec2(104)), Sprite("star"));
    UI::AddLabel(board, "Title", UI::FromTop(18, 70, 22), "<color=#FF99FF>Celestial</color> appears in:", {.size = 44});
    return UI::AddText(board, "Countdown", UI::Inset({.left = 136, .right = 24, .top = 92, .bottom = 22}), {},
                       {.size = 76, .color = Palette::Yellow});
}

Object& BuildRareNotice(const Stage& stage)
{
    const auto place = UI::At(Anchor::Top, {}, {700, 100});
    // OrderNotices looks this notice up by its name and throws if it is absent, so the name must
    // match there and the notice must be built before that call.
    Object& notice = UI::AddPlate(stage.notices, "CelestialNotice", place, Palette::Window, "pill_outlined").Owner();
    UI::AddIcon(notice, "Icon", UI::At(Anchor::Left, {56, 0}, Vec2(96)), Sprite("star"));
    UI::AddLabel(notice, "Text", UI::Inset({.left = 112, .right = 32, .top = 8, .bottom = 8}),
                 "A Celestial Mubble has appeared!", {.color = MubbleData::ColorOf(MubbleRarity::Celestial)});
    return notice;
}

} // namespace

void BuildMubbleSpawnZones(const Stage& stage)
{
    // The templates come before the zones, so no zone exists while a kind still lacks its pickup.
    for (const MubbleData& kind : MubbleCatalog().allMubbles)
        BuildPickupTemplate(kind);

    const MubbleLaneContent& content = MubbleLaneContent::Get();
    for (const MubbleLaneContent::Zone& zone : content.zones)
        BuildZone<MubbleSpawnZone>(stage, zone);

    auto& rare = BuildZone<RareMubbleSpawnZone>(stage, content.rareZone);
    // BuildZone has already turned the same interval into a minimum and maximum. The rare zone
    // also gets it unspread, in a field that the common zones are not given.
    rare.rareSpawnInterval = content.rareZone.spawnInterval;
    rare.timerText = BuildCountdownBoard(stage);
    rare.notificationObject = BuildRareNotice(stage);
    rare.notificationDuration = 4;
}
