#pragma once

#include "engine/core/object.hpp"

#include <optional>
#include <span>

class Collider;

/// Whether a query sees trigger colliders.
enum class Triggers { Ignore, Hit };

struct RaycastHit {
    /// Good until the end of the frame; keep a `Ref` for longer.
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Questions about the enabled colliders, characters included. They always see the transforms as they are now, and
/// allocate nothing.
namespace Physics {

/// The nearest hit. A collider that the ray starts in is not hit.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask = AllLayers,
                                  Triggers triggers = Triggers::Ignore);

/// Sweeps a sphere and returns the part of `buffer` filled with the nearest hits, nearest first. A collider that the
/// sphere starts in is hit, at distance 0, unless the sphere is on its way out. The colliders of `ignored` and of its
/// descendants are not seen, which is much cheaper than passing over their hits: one that the sphere starts deep
/// inside is the dearest thing to measure.
std::span<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance, std::span<RaycastHit> buffer,
                                 LayerMask mask = AllLayers, Triggers triggers = Triggers::Ignore,
                                 const Object* ignored = nullptr);

/// Returns the part of `buffer` filled with colliders that touch the sphere.
std::span<Collider*> OverlapSphere(Vec3 center, float radius, std::span<Collider*> buffer, LayerMask mask = AllLayers,
                                   Triggers triggers = Triggers::Hit);

} // namespace Physics
