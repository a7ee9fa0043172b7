#include "services/shared/player_lookup.hpp"

#include "engine/core/scene.hpp"

namespace {

Ref<Object> registered;

} // namespace

void PlayerLookup::Register(Object& player)
{
    registered = player;
}

Object* PlayerLookup::Find(Object* authored, std::string_view tag)
{
    if (authored)
        return authored;
    // Every pickup asks as it spawns, so the usual answer must not cost a walk through the scene.
    if (tag.empty() || (registered && registered->IsActive() && registered->Tag() == tag))
        return registered;
    Object* tagged = Scene::FindByTag(tag);
    return tagged ? tagged : registered.Get();
}
