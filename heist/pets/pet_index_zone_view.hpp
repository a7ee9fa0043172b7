#pragma once

#include "engine/core/color.hpp"
#include "engine/core/component.hpp"
#include "engine/ui/sprite.hpp"
#include "services/shared/pet_area.hpp"

#include <span>
#include <vector>

class GridLayout;
class Image;
class PetCollection;
class PetIndexCard;
class RectTransform;
class Slider;
class Text;
struct PetDefinition;

/// One zone's section of the index. It fits its grid to its width, and asks the list around it for the height that
/// takes, through the layout element on its object.
class PetIndexZoneView : public Component {
public:
    struct ZoneStyle {
        PetArea area = PetArea::Forest;
        /// For the template's author; the section itself tints nothing.
        Color color{};
        Sprite icon;
    };

    struct Parts {
        Text& title;
        Text& count;
        Slider& progress;
        RectTransform& banner;
        GridLayout& grid;
        PetIndexCard& cardTemplate;
        Image& bannerImage;
        Image& zoneIcon;
        std::vector<ZoneStyle> styles;
    };

    Ref<Image> bannerImage;
    Ref<Image> zoneIcon;
    std::vector<ZoneStyle> styles;
    Ref<PetIndexCard> cardTemplate;
    Ref<Text> title;
    Ref<Text> count;
    Ref<Slider> progress;
    /// The left column. The grid and the progress bar begin beside it.
    Ref<RectTransform> banner;
    Ref<GridLayout> grid;
    Ref<RectTransform> progressRect;

    PetArea Area() const { return area; }
    std::span<const Ref<PetIndexCard>> Cards() const { return cards; }

    /// For whoever makes the template: fills in the fields and draws the section.
    void Setup(Parts parts);
    void Bind(PetArea zone, std::span<const PetDefinition* const> kinds);
    /// Returns how many of its kinds are discovered; with null, none is.
    int Refresh(const PetCollection* collection);
    void Resize();

private:
    void Wake() override;
    void OnEnabled() override;

    PetArea area = PetArea::Forest;
    std::vector<Ref<PetIndexCard>> cards;
    float lastWidth = -1;
};
