#pragma once

#include "engine/core/object.hpp"
#include "engine/tween/tween.hpp"
#include "heist/eggs/carried_egg.hpp"

struct Material;
struct PetDefinition;

/// An egg in a rival's pen. It hatches in game time, and the player cannot touch it.
class BotPlacedEgg : public Component {
public:
    /// `headStart` is the share of the hatch time that has already passed. Null for a kind without a model.
    static BotPlacedEgg* Create(Object& parent, Vec3 position, const CarriedEgg& egg, const Material& dirtMaterial,
                                float hatchSeconds, float headStart);

    const EggDefinition* Egg() const { return egg.kind; }
    PetArea Area() const { return egg.area; }
    float SizeMultiplier() const { return egg.sizeMultiplier; }
    bool IsOpened() const { return opened; }
    bool IsReady() const;

    void BeginShaking();
    /// Gives its pet, once. The egg pops and is then destroyed.
    const PetDefinition* OpenAndCollect();

private:
    CarriedEgg egg;
    double readyAtTime = 0;
    Ref<Object> shakeTarget;
    Tween shakeTween;
    bool opened = false;
};
