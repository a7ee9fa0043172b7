/*
 * Copies object trees in two passes: the first reserves a handle for each object and component,
 * the second constructs the copies while copyDepth is raised. Make then links the finished tree
 * under its parent, and Activate wakes it. Between the two, a caller can still set the pose.
 */
#include "engine/core/instantiate.hpp"

#include "engine/core/scheduler.hpp"

#include <stdexcept>

/// One copy of a tree. Every copy's handle is reserved before anything is constructed, so that a Ref can be
/// redirected to a copy that does not exist yet.
class TreeCopy {
public:
    /// The copy is in place under `parent` but still inactive, so nothing in it has woken.
    static Object& Make(const Object& original, Object* parent)
    {
        // The whole tree is checked before anything is reserved or built, so a refusal leaves no
        // partial copy behind.
        RequireCopyable(original);
        Object* copy = nullptr;
        {
            // The block ends the reservation before Link and Notify, so OnParentChanged runs with
            // this copy's redirections already taken down.
            const TreeCopy reservation(original);
            copy = &CopyTree(original);
        }
        copy->Link(parent);
        copy->Notify(&Component::OnParentChanged);
        return *copy;
    }

    static Object& Activate(Object& copy)
    {
        copy.RefreshActive();
        return copy;
    }

private:
    explicit TreeCopy(const Object& original)
    {
        ReserveTree(original);
        ++HandleTable::copyDepth;
    }

    ~TreeCopy()
    {
        --HandleTable::copyDepth;
        for (const std::uint32_t index : originals)
            HandleTable::slots[index].link = 0;
    }

    static void RequireCopyable(const Object& object)
    {
        for (const auto& component : object.components) {
            if (!component->Kind().copy)
                throw std::logic_error(object.Path() + " has a component that cannot be instantiated");
        }
        for (const Object* child : object.children)
            RequireCopyable(*child);
    }

    void Reserve(const Tracked& original)
    {
        const Handle reserved = HandleTable::Acquire(nullptr);
        originals.push_back(original.Identity().index);
        // The link leads from original to copy: if the original sits in slot 7 and slot 12 was
        // reserved, slot 7 gets link 12.
        HandleTable::slots[originals.back()].link = reserved.index;
    }

    void ReserveTree(const Object& object)
    {
        Reserve(object);
        for (const auto& component : object.components)
            Reserve(*component);
        for (const Object* child : object.children)
            ReserveTree(*child);
    }

    static Object& CopyTree(const Object& original)
    {
        Object& copy = *new Object(original);
        for (const auto& component : original.components)
            copy.Attach(component->Kind().copy(*component), component->Kind());
        // Inside the tree, parent pointers are set directly. Only the root of the copy goes
        // through Link, once the tree is complete.
        for (const Object* child : original.children)
            copy.children.emplace_back(&CopyTree(*child))->parent = &copy;
        return copy;
    }

    // Slots whose link was set, remembered so that the destructor can reset exactly those.
    std::vector<std::uint32_t> originals;
};

Object& Instantiate(const Object& original, Object* parent)
{
    return TreeCopy::Activate(TreeCopy::Make(original, parent));
}

Object& Instantiate(const Object& original, Vec3 position, Quat rotation, Object* parent)
{
    Object& copy = TreeCopy::Make(original, parent);
    // The pose is in world space, so it is set after Make has linked the parent, and before
    // Activate so that waking components find it.
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    return TreeCopy::Activate(copy);
}

Object* FindTemplate(std::string_view name)
{
    const auto& templates = Scheduler::Get().templates;
    // With duplicate names the first in the list wins.
    const auto found = std::ranges::find(templates, name, &Object::Name);
    return found != templates.end() ? *found : nullptr;
}
