#pragma once

#include "engine/core/object.hpp"

/// What becomes of a second copy of a component that should exist once.
enum class Duplicate { DestroyObject, DestroyComponent, Disable };

/// Gives a component class its `Instance()`: `class CashManager : public Component, public
/// SingleInstance<CashManager>`.
template <typename T>
class SingleInstance {
public:
    /// Null before one has woken and after it is destroyed.
    static T* Instance() { return instance.Get(); }

protected:
    /// First one wins. Call it first thing in Wake, and stop there if it returns false.
    bool ClaimInstance(Duplicate duplicate = Duplicate::DestroyObject)
    {
        T& self = static_cast<T&>(*this);
        if (!instance || instance.Get() == &self) {
            instance = self;
            return true;
        }
        self.SetEnabled(false);
        if (duplicate == Duplicate::DestroyObject)
            self.Owner().Destroy();
        else if (duplicate == Duplicate::DestroyComponent)
            self.DestroyComponent();
        return false;
    }

    /// Last one wins.
    void TakeOverInstance() { instance = static_cast<T&>(*this); }

private:
    static inline Ref<T> instance;
};
