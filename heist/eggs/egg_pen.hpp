#pragma once

#include "engine/core/event.hpp"
#include "engine/core/object.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "services/shared/pet_area.hpp"

#include <optional>

class BoxCollider;
class Camera;
class EggWorldLabel;
class PlacedEgg;
struct EggCatalog;

/// The ground where a tap plants the egg in the player's hands. It keeps the planted eggs, and saves them at every
/// change. Eggs that the scene itself puts under the root replace the saved ones.
class EggPen : public Component {
public:
    static constexpr std::string_view SaveCountKey = "egg_pen_placed_count";
    static constexpr std::string_view SaveEntryPrefix = "egg_pen_placed_";

    /// When empty, these four become the object's own box, the main camera, the object itself and the inventory's
    /// catalog. Saved positions are local to the root.
    Ref<BoxCollider> penBounds;
    Ref<Camera> worldCamera;
    Ref<Object> placedEggRoot;
    const EggCatalog* catalog = nullptr;
    Material dirtMaterial;
    Ref<EggWorldLabel> worldLabelTemplate;
    LayerMask placementMask = AllLayers;
    /// Metres along the ground.
    float minimumEggSpacing = 1.4f;

    /// An egg was planted, loaded or removed.
    Event<> EggsChanged;
    /// The player has just planted this egg.
    Event<PlacedEgg&> EggPlaced;

    void Setup(BoxCollider* bounds, Camera* camera, Object* root, Material dirt, EggWorldLabel* labelTemplate);

    /// In the order of planting. One that was destroyed by other means stays, as a dead Ref, until the next save.
    std::span<const Ref<PlacedEgg>> PlacedEggs() const { return placedEggs; }
    Vec3 PlacementCenter() const;
    Camera* WorldCamera() const;
    /// Edges included, height ignored.
    bool ContainsXZ(Vec3 point) const;

    /// The screen point of a tap or click that starts in this frame, off the interface.
    static std::optional<Vec2> TryGetPlacementPointer();
    /// Plants the held egg on the ground seen at this screen point, if that is a free spot of the pen.
    bool TryPlaceSelectedEgg(Vec2 screenPosition);
    void RegisterPlacedEgg(PlacedEgg& egg);
    /// Removes and destroys an egg whose pet has come out.
    void OpenPlacedEgg(PlacedEgg& egg);
    /// Null without a template.
    EggWorldLabel* CreateWorldLabel(Object& parent) const;
    void SavePlacedEggs();
    /// Adds the saved eggs to those that are there.
    void LoadPlacedEggs();

private:
    struct SavedEggData {
        std::string id;
        Vec3 localPosition;
        PetArea area = PetArea::Forest;
        std::int64_t hatchReadyUnixSeconds = 0;
        float sizeMultiplier = 0;

        static SavedEggData Read(int index);
        void Write(int index) const;
    };

    void Wake() override;
    void Tick() override;

    bool IsCrowded(Vec3 point) const;

    std::vector<Ref<PlacedEgg>> placedEggs;
    /// Saved eggs of kinds that this version does not know. They are written back, in case the kind returns.
    std::vector<SavedEggData> unresolvedEggs;
};
