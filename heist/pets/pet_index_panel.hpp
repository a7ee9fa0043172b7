#pragma once

#include "engine/core/component.hpp"
#include "services/effects/pop_up.hpp"
#include "services/shared/pet_area.hpp"
#include "services/text/game_language.hpp"

#include <span>
#include <string>
#include <vector>

class Button;
class PetCollection;
class PetIndexZoneView;
class RectTransform;
class ScrollView;
class Slider;
class Text;
struct PetCatalog;

/// The collection book: every kind of pet, zone by zone. The window is fitted into this component's own rectangle,
/// and moves on real time.
class PetIndexPanel : public Component {
public:
    static constexpr std::string_view TemplateName = "PetIndexUI";

    struct Parts {
        const PetCatalog* catalog = nullptr;
        Object& overlay;
        RectTransform& panel;
        Button& openButton;
        Button& closeButton;
        Text& openLabel;
        Text& title;
        Text& subtitle;
        Text& totalLabel;
        Slider& totalProgress;
        ScrollView& scroll;
        PetIndexZoneView& zoneTemplate;
    };

    /// The shipped one when null.
    const PetCatalog* catalog = nullptr;
    /// The shade that holds the window.
    Ref<Object> overlay;
    Ref<RectTransform> panel;
    Ref<Button> openButton;
    Ref<Button> closeButton;
    Ref<Text> openLabel;
    Ref<Text> title;
    Ref<Text> subtitle;
    Ref<Text> totalLabel;
    Ref<Slider> totalProgress;
    Ref<ScrollView> scroll;
    Ref<PetIndexZoneView> zoneTemplate;
    float panelOpenDuration = 0.22f;
    float panelStartScale = 0.86f;
    float panelCloseDuration = 0.16f;
    float panelCloseScale = 0.9f;
    float cardRevealDuration = 0.2f;
    /// Seconds from one card's popping in to the next one's.
    float cardRevealInterval = 0.035f;

    /// A zone's name in the current language; the number, for what is no zone.
    static std::string AreaName(PetArea area);
    /// Copies the template onto the canvas "MenuCanvas", in a scene that has no index of its own.
    static void EnsureRuntimePanel();
    static GameLanguage CurrentLanguage();
    static bool Russian() { return CurrentLanguage() == GameLanguage::Russian; }

    /// Also while it is closing.
    bool IsOpen() const;
    std::span<const Ref<PetIndexZoneView>> Zones() const { return zones; }

    /// For whoever makes the template: fills in the fields, draws the window and leaves it closed.
    void Setup(const Parts& parts);
    void Open();
    void Close();
    void Refresh();

private:
    struct AnimatedCard {
        Ref<Object> card;
        Vec3 restingScale;
    };

    void Begin() override;
    void Tick() override;
    void LateTick() override;

    void BuildContent();
    void FitWindow();
    void OnClosed();

    Ref<PetCollection> collection;
    std::vector<Ref<PetIndexZoneView>> zones;
    std::vector<AnimatedCard> animatedCards;
    PopUp popUp{.switchesOff = false, .realTime = true};
};
