/*
 * Assembles the body of a walking character and, in separate calls, the points where its loads
 * hang. The trails are made from the trail content and handed to the character's
 * PlayerTrailVisuals, while the carry points are plain children that the caller gets back to pass
 * on.
 */
#include "scene/character_rig.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/render/blob_shadow.hpp"
#include "engine/render/model.hpp"
#include "engine/render/trail_renderer.hpp"
#include "player/character/side_carry.hpp"
#include "player/trails/player_trail_visuals.hpp"
#include "scene/player_content.hpp"

namespace {

Object& AddTrail(Object& character, const TrailContent::Effect& effect)
{
    Object& trail = character.CreateChild("Trail", {0, 0.75f, -0.15f});
    trail.SetActive(false);
    TrailRenderer& ribbon = trail.Add<TrailRenderer>();
    ribbon.colors = effect.colors;
    ribbon.width = effect.width;
    ribbon.seconds = effect.seconds;
    return trail;
}

} // namespace

Object& BuildCharacterRig(Object& character, const Model& model)
{
    character.SetLayer(CharacterLayer);
    character.Add<CharacterController>([](CharacterController& capsule) {
        capsule.radius = 0.4f;
        capsule.height = 1.8f;
        // Half the height up, 0.9 here, so that the capsule's bottom lies at y = 0.
        capsule.center = {0, capsule.height / 2, 0};
    });
    character.Add<BlobShadow>();

    PlayerTrailVisuals& trails = character.Add<PlayerTrailVisuals>();
    // One trail per effect and in the same order, so an index into `effects` fits `_trailVisuals`
    // too.
    for (const TrailContent::Effect& effect : TrailContent::Get().effects)
        trails._trailVisuals.emplace_back(AddTrail(character, effect));
    return model.Instantiate(&character);
}

Object& AddCarryPoint(Object& character, std::string name)
{
    // At 1.8, level with the top of the capsule.
    Object& point = character.CreateChild(std::move(name), {0, 1.8f, 0.1f});
    // At full size the largest Mubbles would fill the view.
    point.SetLocalScale(0.85f);
    return point;
}

Object& AddArmCarryPoint(Object& character, std::string name)
{
    Object& point = character.CreateChild(std::move(name));
    point.Add<SideCarry>();
    return point;
}
