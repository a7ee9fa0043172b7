/*
 * Loads scenes and searches the object tree that the Scheduler holds. Loading destroys, builds
 * asleep, wakes and then notifies, in that order. Name and tag searches share one depth-first walk
 * from the roots and differ only in the predicate.
 */
#include "engine/core/scene.hpp"

#include "engine/core/per_run.hpp"
#include "engine/core/scheduler.hpp"

namespace {

struct Notices {
    Event<> loaded;
};

template <typename Predicate>
Object* FindFirst(const std::vector<Object*>& objects, Inactive inactive, const Predicate& matches)
{
    for (Object* object : objects) {
        // This passes over the children too, so an inactive parent hides its whole subtree.
        if (!object->IsActive() && inactive == Inactive::Skip)
            continue;
        if (Object* found = matches(*object) ? object : FindFirst(object->Children(), inactive, matches))
            return found;
    }
    return nullptr;
}

bool PathEndsWith(const Object& object, std::string_view tail)
{
    if (!tail.ends_with(object.Name()))
        return false;
    tail.remove_suffix(object.Name().size());
    // With the tail "Panel/Button", an object named Button leaves "Panel/", and its parent must
    // then match "Panel". With "MyButton" it leaves "My", which is neither empty nor ends in '/',
    // so the match fails.
    return tail.empty() ||
           (tail.ends_with('/') && object.Parent() && PathEndsWith(*object.Parent(), tail.substr(0, tail.size() - 1)));
}

} // namespace

void Scene::Load(const std::function<void()>& build)
{
    Scheduler::Get().DestroyScene();
    Scheduler::Get().BuildAsleep(build);
    Loaded().RaiseGuarded();
}

Event<>& Scene::Loaded()
{
    return PerRun<Notices>().loaded;
}

const std::vector<Object*>& Scene::Roots()
{
    return Scheduler::Get().roots;
}

int Scene::ObjectCount()
{
    return Scheduler::Get().objectCount;
}

Object* Scene::FindByName(std::string_view nameOrPathTail, Inactive inactive)
{
    return FindFirst(Roots(), inactive, [&](const Object& object) { return PathEndsWith(object, nameOrPathTail); });
}

Object* Scene::FindByTag(std::string_view tag)
{
    return FindFirst(Roots(), Inactive::Skip, [&](const Object& object) { return object.Tag() == tag; });
}
