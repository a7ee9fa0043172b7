#pragma once

#include "engine/core/ref.hpp"

class InteractionTrigger;

/// The two questions that gameplay asks of the egg tutorial, which lives in a layer above it. A component implements
/// this and calls `Announce` when it wakes.
class IEggTutorialProgress {
public:
    virtual ~IEggTutorialProgress() = default;

    /// Null while there is no tutorial.
    static const IEggTutorialProgress* Current() { return current.Get(); }

    virtual bool IsCompleted() const = 0;
    /// Whether this planted egg is the one the tutorial is waiting to see hatched. False for null.
    virtual bool IsFirstHatchEgg(const InteractionTrigger* placedEgg) const = 0;

protected:
    void Announce() { current = *this; }

private:
    static inline Ref<IEggTutorialProgress> current;
};
