#pragma once

#include "engine/core/event.hpp"
#include "engine/core/object.hpp"
#include "engine/tween/ease.hpp"
#include "engine/ui/text_look.hpp"
#include "services/shared/pet_area.hpp"

class CanvasGroup;
class RectTransform;
class Text;

/// A banner that names each zone as the player enters it. Only the player's z counts.
class ZoneEntryNotification : public Component {
public:
    struct Zone {
        PetArea area = PetArea::Forest;
        /// It reaches as far as the next row's.
        float startZ = 0;
        /// When blank, the area's own name serves.
        std::string englishName;
        std::string russianName;
        TextGradient textGradient;
        /// For zones that take turns on one stretch: the row counts only while this is active.
        Ref<Object> scenery;

        Zone() = default;
        /// In the area's own colours.
        Zone(PetArea area, float startZ);

        std::string GetLocalizedName() const;
        void FillLocalizedNames();
    };

    /// When empty, the player character.
    Ref<Object> player;
    /// Either of the first two is enough to find the other three.
    Ref<Object> notificationObject;
    Ref<RectTransform> animatedRect;
    Ref<CanvasGroup> canvasGroup;
    Ref<Text> zoneText;
    /// In any order.
    std::vector<Zone> zones = CreateDefaultZones();
    /// Metres to each side of a border in which the zone stays what it was.
    float boundaryHysteresis = 0.25f;
    bool showCurrentZoneOnStart = true;
    /// In canvas units: from the authored place to the start of the slide, and from there to its end.
    Vec2 startOffset{0, 45};
    Vec2 movement{0, -90};
    float moveDuration = 1;
    float fadeDelay = 0.35f;
    float fadeDuration = 0.65f;
    Curve moveCurve = Curve::EaseInOut();
    Curve fadeCurve = Curve::EaseInOut();
    bool useUnscaledTime = true;

    static std::vector<Zone> CreateDefaultZones();

    /// Shows the banner of that area's first row, wherever the player is.
    void ShowZone(PetArea area);
    void Show(const Zone& zone);
    void HideImmediately();

private:
    void Wake() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Begin() override { TrackZone(); }
    void Tick() override { TrackZone(); }

    void ResolveReferences(bool addMissingCanvasGroup);
    void ResolvePlayer();
    void RebuildOrderedZones();
    void TrackZone();
    const Zone* FindZone(float playerZ) const;
    bool HasCrossedBoundary(const Zone* nextZone, float playerZ) const;

    Routine Animate();
    void Hide();
    void RefreshLocalization();

    std::vector<Zone> orderedZones;
    std::optional<Zone> currentZone;
    bool initialized = false;
    Vec2 basePosition;
    RoutineHandle animationRoutine;
    Subscriptions whileEnabled;
};
