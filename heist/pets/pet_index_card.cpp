/*
 * Fills a card with a pet kind, or hides which kind it is. Setup and Bind both leave the card
 * undiscovered, so a caller must follow them with Refresh(true) to reveal the pet.
 */
#include "heist/pets/pet_index_card.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "heist/pets/pet_definition.hpp"
#include "services/ui/optional_parts.hpp"

namespace {

constexpr Color Silhouette{0.12f, 0.13f, 0.19f, 1};

} // namespace

void PetIndexCard::Setup(Image& iconImage, Text& nameLabel, Image& background, std::vector<Color> colors)
{
    icon = iconImage;
    label = nameLabel;
    rarityBackground = background;
    rarityColors = std::move(colors);
    Refresh(false);
}

void PetIndexCard::Bind(const PetDefinition* kind)
{
    definition = kind;
    Owner().SetName(kind ? kind->id : "PetIndexCard");
    if (kind && !rarityColors.empty()) {
        // Rarities beyond the list share its last colour: with four colours, Mythic, which is 5,
        // uses index 3.
        const Color color = rarityColors[std::min(static_cast<std::size_t>(kind->rarity), rarityColors.size() - 1)];
        if (rarityBackground)
            rarityBackground->color = color;
        if (back)
            back->color = color.WithAlpha(0.5f);
    }
    Refresh(false);
}

void PetIndexCard::Refresh(bool discovered)
{
    if (icon) {
        icon->sprite = definition ? definition->icon : Sprite();
        icon->color = discovered ? Colors::White : Silhouette;
        // Without a sprite the image is switched off.
        icon->SetEnabled(static_cast<bool>(icon->sprite));
    }
    // The name needs both a discovery and a bound kind.
    SetText(label, discovered && definition ? definition->DisplayName() : "???");
}
