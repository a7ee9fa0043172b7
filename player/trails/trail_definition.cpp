/*
 * Turns asset data into the description of a trail and works out its id and localized words from
 * the fields on each call.
 */
#include "player/trails/trail_definition.hpp"

#include "engine/core/data.hpp"
#include "services/text/blanks.hpp"
#include "services/text/game_localization.hpp"

TrailDefinition TrailDefinition::Read(const Data& data)
{
    TrailDefinition trail;
    data.ReadInto("name", trail.name);
    data.ReadInto("id", trail._id);
    data.ReadInto("nameRu", trail._nameRu);
    data.ReadInto("nameEn", trail._nameEn);
    data.ReadInto("rarityRu", trail._rarityRu);
    data.ReadInto("rarityEn", trail._rarityEn);
    data.ReadInto("treadmillSpeedMultiplier", trail._treadmillSpeedMultiplier);
    data.ReadInto("cashPrice", trail._cashPrice);
    data.ReadInto("ownedFromStart", trail._ownedFromStart);
    data.ReadInto("icon", trail._icon);
    data.ReadInto("backgroundColor", trail._backgroundColor);
    data.ReadInto("gradientColor", trail._gradientColor);
    // A missing index and one below -1 both end as -1, which hides every effect: -5 becomes -1,
    // while 3 stays 3.
    trail._visualIndex = std::max(-1, data.Get("visualIndex", -1));
    return trail;
}

// The view points into this definition's own strings. TrailManager keeps such views as the keys of
// its index, so neither string may change after that.
std::string_view TrailDefinition::Id() const
{
    const std::string_view id = Trim(_id);
    return id.empty() ? name : id;
}

std::string TrailDefinition::GetLocalizedName() const
{
    return GameLocalization::GetDisplayName(_nameEn, _nameRu);
}

std::string TrailDefinition::GetLocalizedRarity() const
{
    return GameLocalization::Get(_rarityEn, _rarityRu);
}
