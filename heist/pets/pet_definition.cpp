/*
 * Builds a pet kind from content data and picks the name to show for it. Optional values are read
 * over the defaults that the kind already holds.
 */
#include "heist/pets/pet_definition.hpp"

#include "engine/core/data.hpp"
#include "engine/render/model.hpp"
#include "services/text/game_localization.hpp"

PetDefinition PetDefinition::Read(const Data& data)
{
    // A missing Russian name becomes blank here, replacing the default of the struct.
    PetDefinition kind{.id = data.Get<std::string>("id"),
                       .displayNameEn = data.Get<std::string>("displayNameEn"),
                       .displayNameRu = data.Get<std::string>("displayNameRu", ""),
                       .area = data["area"].AsEnum<PetArea>(PetAreaNames),
                       .rarity = data["rarity"].AsEnum<PetRarity>(PetRarityNames)};
    if (data.Has("worldModel")) {
        kind.worldModel = &Model::Named(data["worldModel"]);
        kind.icon = Sprite::OfModel(data.Get<std::string>("worldModel"));
    }
    // After the model's picture, so that an icon given in the data replaces it.
    data.ReadInto("icon", kind.icon);
    data.ReadInto("incomePerSecond", kind.incomePerSecond);
    data.ReadInto("moveSpeed", kind.moveSpeed);
    data.ReadInto("visualScale", kind.visualScale);
    // Zero is refused as well as negative speeds.
    if (kind.moveSpeed <= 0)
        data["moveSpeed"].Fail("must be above 0");
    return kind;
}

std::string PetDefinition::DisplayName() const
{
    return GameLocalization::GetDisplayName(displayNameEn, displayNameRu);
}
