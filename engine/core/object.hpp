#pragma once

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// A set of the 32 layers, one bit each.
using LayerMask = std::uint32_t;
inline constexpr LayerMask AllLayers = ~LayerMask{0};
constexpr LayerMask MaskOf(int layer)
{
    return LayerMask{1} << layer;
}

/// Whether a search also looks at objects that are switched off.
enum class Inactive { Skip, Include };

/// What stays as it was when an object gets a new parent.
enum class Keep { LocalPose, WorldPose };

/// A node of the scene: a name, a transform, children and components. The scene owns it; keep a Ref to it.
class Object final : public Tracked {
public:
    static Object& Create(std::string name, Object* parent = nullptr);
    /// The root of a stored tree: it never wakes, no search finds it, and it lasts for the run.
    static Object& CreateTemplate(std::string name);
    Object& CreateChild(std::string childName, Vec3 position = {});
    ~Object() override;

    /// Destroys the object and its children at the end of the frame.
    void Destroy();
    bool IsBeingDestroyed() const;
    /// Lets a root object survive scene loads.
    void MakePersistent() { persistent = true; }
    bool IsPersistent() const { return Root().persistent; }
    bool IsTemplate() const { return Root().stored; }

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the root down, joined by '/'.
    std::string Path() const;
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = static_cast<std::uint8_t>(value); }

    /// This object's own switch.
    bool IsActiveSelf() const { return activeSelf; }
    /// Switched on, as are all its ancestors, and not in a template.
    bool IsActive() const { return active; }
    void SetActive(bool value);

    Object* Parent() const { return parent; }
    const Object& Root() const;
    /// Creating or moving a child invalidates iterators; destroying one does not, as that waits for the frame's end.
    const std::vector<Object*>& Children() const { return children; }
    void SetParent(Object* value, Keep keep = Keep::LocalPose);
    /// Also true for the object itself.
    bool IsWithin(const Object& ancestor) const;
    void SetSiblingIndex(int index);
    void MoveToFirstSibling() { SetSiblingIndex(0); }
    void MoveToLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    /// By name or '/'-separated path, active or not.
    Object* FindChild(std::string_view path) const;
    /// The first of that name at any depth, active or not.
    Object* FindDescendant(std::string_view wanted) const;

    /// On a live object the component wakes before this returns.
    template <typename T>
    T& Add();
    /// The same, but `configure(T&)` fills in the authored fields before the component wakes.
    template <typename T, typename Configure>
    T& Add(Configure&& configure);
    template <typename T>
    T* Get() const;
    template <typename T>
    T& GetOrAdd();
    /// Looks at this object, then up through its ancestors, active or not.
    template <typename T>
    T* GetInParents() const;
    /// Looks at this object, then depth first through its descendants.
    template <typename T>
    T* GetInChildren(Inactive inactive = Inactive::Skip) const;
    template <typename T>
    std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalScale() const { return local.scale; }
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(Quat value);
    void SetLocalScale(Vec3 value);
    void SetLocalScale(float uniform) { SetLocalScale(Vec3(uniform)); }

    /// A root's is its local position, which spares it the matrix.
    Vec3 Position() const { return parent ? Vec3(WorldMatrix()[3]) : local.position; }
    Quat Rotation() const;
    /// The product of the scales down from the root; exact unless a stretched ancestor has a turned descendant.
    Vec3 WorldScale() const;
    const Mat4& WorldMatrix() const;
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

    Vec3 Right() const { return Rotation() * WorldRight; }
    Vec3 Up() const { return Rotation() * WorldUp; }
    Vec3 Forward() const { return Rotation() * WorldForward; }
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    /// An axis that is scaled to nothing yields 0.
    Vec3 ToLocal(Vec3 worldPoint) const;

private:
    friend class Component;
    friend class Scheduler;
    friend class TreeCopy;

    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
    };

    explicit Object(std::string name);
    /// Copies what describes the object, and neither its place in the hierarchy nor its components.
    Object(const Object& original);

    void Attach(std::unique_ptr<Component> component, const ComponentType& type);
    static void WakeIfLive(Component& component);
    void Link(Object* newParent);
    void Unlink();
    std::vector<Object*>& Siblings() const;
    void RefreshActive();
    void PropagateActive(std::vector<Component*>& affected);
    void Notify(void (Component::*callback)());
    void MarkMoved();
    void RefreshWorld() const;

    template <typename T, typename Visit>
    bool VisitInChildren(Inactive inactive, Visit&& visit) const;

    // What a moving object reads and writes each frame comes first, to share a cache line.
    mutable bool worldStale = true;
    bool movesWatched = false;
    bool activeSelf = true;
    bool active = false;
    bool persistent = false;
    bool stored = false;
    bool doomed = false;
    std::uint8_t layer = 0;
    Object* parent = nullptr;
    Pose local;
    std::vector<Object*> children;
    mutable Mat4 worldMatrix;
    mutable Quat worldRotation;
    std::vector<std::unique_ptr<Component>> components;
    std::string name;
    std::string tag;
};

inline const Mat4& Object::WorldMatrix() const
{
    if (worldStale)
        RefreshWorld();
    return worldMatrix;
}

template <typename T>
T& Object::Add()
{
    return Add<T>([](T&) {});
}

template <typename T, typename Configure>
T& Object::Add(Configure&& configure)
{
    auto made = std::make_unique<T>();
    T& component = *made;
    Attach(std::move(made), ComponentTypeOf<T>());
    configure(component);
    WakeIfLive(component);
    return component;
}

template <typename T>
T* Object::Get() const
{
    for (const auto& component : components) {
        if (T* match = dynamic_cast<T*>(component.get()))
            return match;
    }
    return nullptr;
}

template <typename T>
T& Object::GetOrAdd()
{
    T* existing = Get<T>();
    return existing ? *existing : Add<T>();
}

template <typename T>
T* Object::GetInParents() const
{
    for (const Object* object = this; object; object = object->parent) {
        if (T* match = object->Get<T>())
            return match;
    }
    return nullptr;
}

template <typename T>
T* Object::GetInChildren(Inactive inactive) const
{
    T* found = nullptr;
    VisitInChildren<T>(inactive, [&](T* match) {
        found = match;
        return false;
    });
    return found;
}

template <typename T>
std::vector<T*> Object::GetAllInChildren(Inactive inactive) const
{
    std::vector<T*> found;
    VisitInChildren<T>(inactive, [&](T* match) {
        found.push_back(match);
        return true;
    });
    return found;
}

template <typename T, typename Visit>
bool Object::VisitInChildren(Inactive inactive, Visit&& visit) const
{
    for (const auto& component : components) {
        if (T* match = dynamic_cast<T*>(component.get()); match && !visit(match))
            return false;
    }
    for (const Object* child : children) {
        if ((child->activeSelf || inactive == Inactive::Include) && !child->VisitInChildren<T>(inactive, visit))
            return false;
    }
    return true;
}
