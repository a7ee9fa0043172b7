#pragma once

#include "engine/core/color.hpp"
#include "engine/core/object.hpp"

class BotEggPen;
class BotPetPen;
class BotTreadmill;
class Image;
class MeshRenderer;
class Text;

/// A rival's home.
class BotBase : public Component {
public:
    /// Each of the three, when empty, is the first one on or below this object.
    Ref<BotEggPen> eggPen;
    Ref<BotPetPen> petPen;
    Ref<BotTreadmill> treadmill;
    /// Where the bot delivers, and where it first stands. Either is the base itself when empty.
    Ref<Object> homePoint;
    Ref<Object> botSpawnPoint;
    /// Metres from the home point that count as home.
    float approachRadius = 2.5f;
    /// Optional: what shows whose base it is. The paintwork is modelled in white.
    std::vector<Ref<MeshRenderer>> paintwork;
    Ref<Image> signPlate;
    Ref<Text> signText;

    void Setup(BotEggPen* eggs, BotPetPen* pets, Object* home, Object* spawn, BotTreadmill* training, float radius);
    void ShowOwner(const std::string& name, Color color);

    BotEggPen* EggPen() const;
    BotPetPen* PetPen() const;
    BotTreadmill* Treadmill() const;
    float ApproachRadius() const { return approachRadius; }
    Object& HomePoint() const { return homePoint ? *homePoint : Owner(); }
    Vec3 SpawnPosition() const { return SpawnPoint().Position(); }
    Quat SpawnRotation() const { return SpawnPoint().Rotation(); }

private:
    void Wake() override;
    void DrawGizmos() override;

    Object& SpawnPoint() const { return botSpawnPoint ? *botSpawnPoint : Owner(); }
};
