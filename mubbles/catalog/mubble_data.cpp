/*
 * Builds a creature kind from a content entry and answers how its rarity looks and is called. The
 * template's name is derived on reading and looked up later by PickupTemplate. Screen names go
 * through TextKeyOf to the translation table, while colours and the fixed Russian words come from
 * Looks.
 */
#include "mubbles/catalog/mubble_data.hpp"

#include "engine/core/data.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/render/model.hpp"
#include "services/text/game_localization.hpp"

namespace {

struct RarityLook {
    Color color;
    std::string_view russian;
};

// Indexed by the number of the rarity, so the rows must keep the enum's order: Rare is 2 and takes
// the third row.
constexpr RarityLook Looks[MubbleRarityCount] = {
    {{0.7f, 0.7f, 0.7f}, "Обычный"}, {{0.3f, 0.8f, 0.3f}, "Необычный"}, {{0.3f, 0.5f, 1}, "Редкий"},
    {{1, 0.4f, 0.7f}, "Эпический"},  {{1, 0.8f, 0.2f}, "Легендарный"},  {{1, 0.2f, 0.6f}, "Мифический"},
    {{0.5f, 0.2f, 1}, "Космик"},     {{1, 0, 0}, "Секретный"},          {{1, 0.6f, 1}, "Небесный"},
};

} // namespace

MubbleData MubbleData::Read(const Data& data)
{
    MubbleData kind;
    kind.mubbleName = data.Get<std::string>("mubbleName");
    kind.price = data.Get<int>("price");
    kind.income = data.Get<int>("income");
    kind.rarity = data["rarity"].AsEnum<MubbleRarity>(MubbleRarityNames);
    kind.model = &Model::Named(data["model"]);
    // A kind named Blob gets BlobPickup, the name under which MubblePickup::CreateTemplate stores
    // it.
    kind.pickupTemplate = kind.mubbleName + "Pickup";
    kind.icon = Sprite::OfModel(data.Get<std::string>("model"));
    return kind;
}

Object* MubbleData::PickupTemplate() const
{
    return FindTemplate(pickupTemplate);
}

std::string MubbleData::GetRarityName(bool isRussian) const
{
    // A value outside the enum must not index the table; it comes back as its number, such as
    // "12".
    return isRussian && IsKnown(rarity) ? std::string(Looks[static_cast<int>(rarity)].russian) : NameOf(rarity);
}

Color MubbleData::ColorOf(MubbleRarity rarity)
{
    return IsKnown(rarity) ? Looks[static_cast<int>(rarity)].color : Colors::White;
}

std::string MubbleData::TextKeyOf(MubbleRarity rarity)
{
    // The key "Cosmic" is the zone's.
    return rarity == MubbleRarity::Cosmic ? "Cosmic rarity" : NameOf(rarity);
}

std::string MubbleData::DisplayNameOf(MubbleRarity rarity)
{
    return GameLocalization::Get(TextKeyOf(rarity));
}
