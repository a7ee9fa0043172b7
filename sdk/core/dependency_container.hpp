#pragma once

#include <type_traits>
#include <typeindex>
#include <unordered_map>

/// Finds an object by the type it was registered under, which is not necessarily its class. Owns nothing.
class IDependencyContainer {
public:
    virtual ~IDependencyContainer() = default;

    /// Replaces an earlier entry of T. A null instance is an entry too.
    template <class T>
    void Register(std::type_identity_t<T>* instance)
    {
        Store(typeid(T), instance);
    }

    /// Throws std::logic_error when T has no entry.
    template <class T>
    T* Resolve() const
    {
        return static_cast<T*>(Find(typeid(T)));
    }

private:
    virtual void Store(const std::type_info& type, void* instance) = 0;
    virtual void* Find(const std::type_info& type) const = 0;
};

class DependencyContainer final : public IDependencyContainer {
private:
    void Store(const std::type_info& type, void* instance) override;
    void* Find(const std::type_info& type) const override;

    std::unordered_map<std::type_index, void*> container;
};
