#pragma once

#include "engine/core/color.hpp"
#include "engine/core/component.hpp"

#include <vector>

class Image;
class Text;
struct PetDefinition;

/// One kind in the index: a nameless silhouette until it has been discovered.
class PetIndexCard : public Component {
public:
    Ref<Image> rarityBackground;
    /// Takes the rarity's colour at half alpha.
    Ref<Image> back;
    /// By PetRarity. When empty, both images keep their colours.
    std::vector<Color> rarityColors;
    Ref<Image> icon;
    Ref<Text> label;

    const PetDefinition* Definition() const { return definition; }
    /// For whoever makes the template. It leaves `back` as it is, and draws the card undiscovered.
    void Setup(Image& iconImage, Text& nameLabel, Image& background, std::vector<Color> colors);
    void Bind(const PetDefinition* kind);
    void Refresh(bool discovered);

private:
    const PetDefinition* definition = nullptr;
};
