/*
 * Builds and changes the scene tree and keeps two cached results in step with it: whether a node
 * is active, and its world transform. Activity is pushed down at once by PropagateActive, and the
 * components it touches then go to the Scheduler; world transforms are only marked stale by
 * MarkMoved and worked out by RefreshWorld when read. Objects without a parent are listed in the
 * Scheduler, and Siblings picks the right list for Link and Unlink.
 */
#include "engine/core/object.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/core/scheduler.hpp"

#include <stdexcept>

Object::Object(std::string name) : name(std::move(name))
{
    ++Scheduler::Get().objectCount;
}

Object::Object(const Object& original)
    : Tracked(original), activeSelf(original.activeSelf), layer(original.layer), local(original.local),
      name(original.name), tag(original.tag)
{
    ++Scheduler::Get().objectCount;
}

Object::~Object()
{
    // A deleted child does not take itself off this list, which would change the vector during the
    // loop; an object deleted on its own must be unlinked first.
    for (Object* child : children)
        delete child;
    while (!components.empty()) {
        ComponentRegistry::Remove(*components.back());
        components.pop_back();
    }
    --Scheduler::Get().objectCount;
}

Object& Object::Create(std::string name, Object* parent)
{
    Object& object = *new Object(std::move(name));
    object.active = !parent || parent->active;
    object.Link(parent);
    return object;
}

Object& Object::CreateTemplate(std::string name)
{
    Object& object = *new Object(std::move(name));
    // Siblings chooses the list by this flag, so it must be set before Link.
    object.stored = true;
    object.Link(nullptr);
    return object;
}

Object& Object::CreateChild(std::string childName, Vec3 position)
{
    Object& child = Create(std::move(childName), this);
    child.local.position = position;
    // Linking has already notified the parent's components, and one that read the child's world
    // pose then has cached it without this position.
    child.MarkMoved();
    return child;
}

void Object::Destroy()
{
    Scheduler::Get().Doom(*this);
}

bool Object::IsBeingDestroyed() const
{
    return doomed || (parent && parent->IsBeingDestroyed());
}

std::string Object::Path() const
{
    return parent ? parent->Path() + '/' + name : name;
}

void Object::SetActive(bool value)
{
    if (std::exchange(activeSelf, value) == value)
        return;
    if (parent)
        parent->Notify(&Component::OnChildrenChanged);
    RefreshActive();
}

void Object::RefreshActive()
{
    std::vector<Component*> affected;
    PropagateActive(affected);
    // The list is handed over only after the walk, when the flags of the whole subtree agree.
    Scheduler::Get().Settle(affected);
}

void Object::PropagateActive(std::vector<Component*>& affected)
{
    const bool now = activeSelf && (parent ? parent->active : !stored);
    // Descendants depend on this result and their own switches, so when it is unchanged the whole
    // subtree is too.
    if (std::exchange(active, now) == now)
        return;
    for (const auto& component : components) {
        if (!now)
            component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (Object* child : children)
        child->PropagateActive(affected);
}

const Object& Object::Root() const
{
    return parent ? parent->Root() : *this;
}

std::vector<Object*>& Object::Siblings() const
{
    if (parent)
        return parent->children;
    return stored ? Scheduler::Get().templates : Scheduler::Get().roots;
}

void Object::Link(Object* newParent)
{
    parent = newParent;
    Siblings().push_back(this);
    if (parent)
        parent->Notify(&Component::OnChildrenChanged);
}

void Object::Unlink()
{
    std::erase(Siblings(), this);
    if (Object* former = std::exchange(parent, nullptr))
        former->Notify(&Component::OnChildrenChanged);
}

void Object::SetParent(Object* value, Keep keep)
{
    if (value == parent)
        return;
    if (value && value->IsWithin(*this))
        throw std::logic_error(Path() + " cannot become its own descendant");

    // Read before Unlink, since the world pose depends on the old parent.
    const Pose world{Position(), Rotation(), WorldScale()};
    Unlink();
    // Cleared only after Unlink, which needs it to find a former template in its list.
    stored = false;
    Link(value);
    MarkMoved();
    if (keep == Keep::WorldPose) {
        const Vec3 inherited = parent ? parent->WorldScale() : Vec3(1);
        for (int axis = 0; axis < 3; ++axis) {
            // An axis the new parent flattens to 0 cannot be undone and keeps its local scale;
            // otherwise a world scale of 6 under a parent of 2 becomes 3.
            if (inherited[axis] != 0)
                local.scale[axis] = world.scale[axis] / inherited[axis];
        }
        SetPosition(world.position);
        SetRotation(world.rotation);
    }
    Notify(&Component::OnParentChanged);
    RefreshActive();
}

bool Object::IsWithin(const Object& ancestor) const
{
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void Object::SetSiblingIndex(int index)
{
    auto& siblings = Siblings();
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (siblings[index] == this)
        return;
    std::erase(siblings, this);
    // Erasing first makes index the final place: moving A to 2 in A, B, C leaves B, C, and A then
    // goes behind them.
    siblings.insert(siblings.begin() + index, this);
    if (parent)
        parent->Notify(&Component::OnChildrenChanged);
}

Object* Object::FindChild(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    const auto child = std::ranges::find(children, path.substr(0, slash), &Object::name);
    if (child == children.end())
        return nullptr;
    // Only the first child of that name is followed; a later namesake that does have the rest of
    // the path is not tried.
    return slash == std::string_view::npos ? *child : (*child)->FindChild(path.substr(slash + 1));
}

Object* Object::FindDescendant(std::string_view wanted) const
{
    for (Object* child : children) {
        // A match deep under an earlier child wins over a later direct child.
        if (Object* found = child->name == wanted ? child : child->FindDescendant(wanted))
            return found;
    }
    return nullptr;
}

void Object::Attach(std::unique_ptr<Component> component, const ComponentType& type)
{
    component->state.owner = this;
    component->state.type = &type;
    ComponentRegistry::Add(*component);
    components.push_back(std::move(component));
}

void Object::WakeIfLive(Component& component)
{
    Scheduler::Get().Settle(component);
}

void Object::Notify(void (Component::*callback)())
{
    for (const auto& component : components)
        (*component.*callback)();
}

void Object::SetLocalPosition(Vec3 value)
{
    if (std::exchange(local.position, value) != value)
        MarkMoved();
}

void Object::SetLocalRotation(Quat value)
{
    if (std::exchange(local.rotation, value) != value)
        MarkMoved();
}

void Object::SetLocalScale(Vec3 value)
{
    if (std::exchange(local.scale, value) != value)
        MarkMoved();
}

Quat Object::Rotation() const
{
    if (worldStale)
        RefreshWorld();
    return worldRotation;
}

Vec3 Object::WorldScale() const
{
    return parent ? parent->WorldScale() * local.scale : local.scale;
}

void Object::SetPosition(Vec3 value)
{
    SetLocalPosition(parent ? parent->ToLocal(value) : value);
}

void Object::SetRotation(Quat value)
{
    // For unit quaternions the conjugate is the inverse, so this takes the parent's turn out;
    // normalizing keeps rounding errors from building up.
    SetLocalRotation(glm::normalize(parent ? glm::conjugate(parent->Rotation()) * value : value));
}

Vec3 Object::ToLocal(Vec3 worldPoint) const
{
    // Undoes each level from the root down: position, then rotation, then scale. For an unturned
    // root at x 10 with scale 2, a world x of 14 becomes 2.
    Vec3 point =
        glm::conjugate(local.rotation) * ((parent ? parent->ToLocal(worldPoint) : worldPoint) - local.position);
    for (int axis = 0; axis < 3; ++axis)
        point[axis] = local.scale[axis] != 0 ? point[axis] / local.scale[axis] : 0;
    return point;
}

// OnMoved fires when a fresh transform goes stale; further moves stay silent until RefreshWorld
// has run again.
void Object::MarkMoved()
{
    // Below a stale object all are stale, since refreshing one refreshes its ancestors.
    if (std::exchange(worldStale, true))
        return;
    for (Object* child : children)
        child->MarkMoved();
    if (movesWatched)
        Notify(&Component::OnMoved);
}

void Object::RefreshWorld() const
{
    const glm::mat3 axes = glm::mat3_cast(local.rotation);
    worldMatrix = Mat4(Vec4(axes[0] * local.scale.x, 0), Vec4(axes[1] * local.scale.y, 0),
                       Vec4(axes[2] * local.scale.z, 0), Vec4(local.position, 1));
    worldRotation = local.rotation;
    if (parent) {
        worldMatrix = parent->WorldMatrix() * worldMatrix;
        // WorldMatrix in the step before has refreshed the parent if needed, so its worldRotation
        // can be read directly; swapping the two could read an old one.
        worldRotation = parent->worldRotation * worldRotation;
    }
    worldStale = false;
}
