#pragma once

#include "engine/core/event.hpp"
#include "engine/core/object.hpp"
#include "engine/core/single_instance.hpp"
#include "heist/pets/pet_greetings.hpp"

class Camera;
class PetCollection;
class PetIncomePopup;
class PetWorldLabel;
struct PetRecord;

/// Where a tap puts down the pet in the player's hands. It limits how many stand there and gives each a body; what they
/// earn is the collection's business. It shares its object with the egg pen.
class PetPen : public Component, public SingleInstance<PetPen> {
public:
    /// After the collection and the pop-up pool.
    static constexpr int ExecutionOrder = -20;

    static constexpr std::string_view CapacityUpgradeLevelSaveKey = "pet_pen_capacity_upgrade_level";

    /// When empty, these three become the object's own box, a new child and the main camera. Saved positions are local
    /// to the root.
    Ref<BoxCollider> penBounds;
    Ref<Object> petRoot;
    Ref<Camera> worldCamera;
    LayerMask placementMask = AllLayers;
    /// The bought places are added to it at wake.
    int capacity = 8;
    /// Metres that walking pets keep from the edges.
    float boundsInset = 0.6f;
    /// When empty, both are the templates that are found by name.
    Ref<PetIncomePopup> incomeTextTemplate;
    Ref<PetWorldLabel> petWorldLabelTemplate;
    float incomePopupMaxDistance = 15;

    /// By a tap, not by EquipBest.
    Event<const PetRecord&> PetPlaced;
    Event<int> CapacityChanged;

    int Capacity() const { return capacity; }
    int PurchasedCapacityUpgrades() const { return purchasedCapacityUpgrades; }
    int EquippedCount() const;
    PenArea Area() const;
    /// Anywhere in the pen, `boundsInset` from its edges, at that height.
    Vec3 GetRandomWorldPoint(float y) const { return Area().RandomPoint(y); }

    /// Puts the held pet on the ground seen at this screen point, if that is in the pen and the pen has room.
    bool TryPlaceSelectedPet(Vec2 screenPosition);
    /// Fills the pen with the best earners. Those who enter it stand on a grid.
    void EquipBest();
    /// Into the inventory; refused while that is full.
    bool Unequip(const std::string& uid);
    /// One more place, saved. The caller takes the price.
    bool IncreaseCapacity();
    /// An egg has opened at this world position.
    void CelebrateHatch(Vec3 position);
    /// Null without a template.
    PetWorldLabel* CreateWorldLabel(Object& parent) const;

private:
    void Wake() override;
    void Begin() override;
    void Tick() override;

    void Refresh();
    Vec3 GetBestLocalPosition(int index) const;

    Ref<PetCollection> collection;
    int purchasedCapacityUpgrades = 0;
    std::vector<Ref<PetActor>> actors;
    PetGreetings greetings;
};
