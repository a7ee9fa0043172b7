#pragma once

#include "sdk/core/dependency_container.hpp"
#include "sdk/overlay/overlay_module.hpp"

#include <map>
#include <memory>
#include <vector>

/// Owns an overlay's modules, one of each type, and knows which are drawn in what order.
class OverlayContainer {
public:
    /// Replaces an earlier module of the type, on the draw stack too.
    template <typename T>
    void Register(std::unique_ptr<T> module)
    {
        concreteModules.Register<T>(module.get());
        baseModules[typeid(T)] = std::move(module);
    }

    /// This and StackModule throw std::logic_error for a type that was never registered.
    template <typename T>
    T& Resolve() const
    {
        return *concreteModules.Resolve<T>();
    }

    /// What was pushed earlier lies on top.
    template <typename T>
    void StackModule()
    {
        Resolve<T>();
        drawStack.emplace_back(typeid(T));
    }

    void ClearStack() { drawStack.clear(); }
    void LocalizeModules(LanguageType language);
    void RecalculateModules(const ResponsiveValues& values);
    void DrawStack();

private:
    DependencyContainer concreteModules;
    std::map<std::type_index, std::unique_ptr<OverlayModule>> baseModules;
    std::vector<std::type_index> drawStack;
};
