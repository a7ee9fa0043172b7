/*
 * Reads egg kinds and their pet drops from data, failing on the offending entry when a number is
 * too low or a pet is unknown. Names, pet rolls and pity are left to other systems, to which the
 * small methods at the end pass the kind's own fields.
 */
#include "heist/eggs/egg_definition.hpp"

#include "engine/core/assets.hpp"
#include "engine/render/model.hpp"
#include "heist/eggs/egg_pity_system.hpp"
#include "heist/pets/pet_catalog.hpp"
#include "services/text/game_localization.hpp"

namespace {

// The type_identity_t keeps the minimum out of template deduction, so an int literal such as 0 can
// go with a float field such as weight.
template <typename Number>
void ReadAtLeast(const Data& data, std::string_view key, Number& field, std::type_identity_t<Number> minimum)
{
    data.ReadInto(key, field);
    if (field < minimum)
        data[key].Fail(fmt::format("must be at least {}", minimum));
}

} // namespace

EggDefinition::PetDrop EggDefinition::PetDrop::Read(const Data& data)
{
    PetDrop drop;
    drop.pet = Assets::Require<PetCatalog>(PetCatalog::AssetName).GetById(data.Get<std::string>("pet"));
    if (!drop.pet)
        data["pet"].Fail("is not in the pet catalog");
    ReadAtLeast(data, "weight", drop.weight, 0);
    return drop;
}

EggDefinition EggDefinition::Read(const Data& data)
{
    EggDefinition egg;
    data.ReadInto("id", egg.id);
    // Older files have the English name under this key.
    data.ReadInto("displayName", egg.displayNameEn);
    // Read after the older key, so this name wins when a file has both.
    data.ReadInto("displayNameEn", egg.displayNameEn);
    // The fallback is an empty string rather than the field's default, which would give every
    // untranslated kind the white egg's Russian name.
    egg.displayNameRu = data.Get<std::string>("displayNameRu", {});
    if (data.Has("area"))
        egg.area = data["area"].AsEnum<PetArea>(PetAreaNames);
    if (data.Has("tier"))
        egg.tier = data["tier"].AsEnum<EggTier>(EggTierNames);
    ReadAtLeast(data, "hatchDurationSeconds", egg.hatchDurationSeconds, 1);
    ReadAtLeast(data, "rarePityAfter", egg.rarePityAfter, 0);
    ReadAtLeast(data, "legendaryPityAfter", egg.legendaryPityAfter, 0);
    ReadAtLeast(data, "mythicPityAfter", egg.mythicPityAfter, 0);
    egg.worldModel = &Model::Named(data["worldModel"]);
    data.ReadInto("visualScale", egg.visualScale);
    egg.icon = data.Get("icon", Sprite::OfModel(data.Get<std::string>("worldModel")));
    data.ReadInto("petDrops", egg.petDrops);
    return egg;
}

std::string EggDefinition::DisplayName() const
{
    return GameLocalization::GetDisplayName(displayNameEn, displayNameRu);
}

const PetDefinition* EggDefinition::RollPet(PetArea sourceArea) const
{
    return EggPitySystem::Roll(*this, sourceArea);
}

std::string DisplayNameOf(const EggDefinition* egg)
{
    return egg ? egg->DisplayName() : "Egg";
}
