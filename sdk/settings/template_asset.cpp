/*
 * Turns the class name stored in a template asset into a pause or rewards template object. The
 * Make overloads know the names; FindCustom searches the SDK's assets for one they accept, while
 * Instantiate insists on its own.
 */
#include "sdk/settings/template_asset.hpp"

#include "engine/core/assets.hpp"
#include "sdk/ads/rewards_template.hpp"
#include "sdk/pause/default_pause_template.hpp"

namespace {

// A game's own template classes are added to these two.

void Make(std::string_view className, std::shared_ptr<BasePauseTemplate>& made)
{
    // An unknown name leaves the pointer as it was, so callers pass a null one and test it
    // afterwards.
    if (className == "DefaultPauseTemplate")
        made = std::make_shared<DefaultPauseTemplate>();
}

void Make(std::string_view className, std::shared_ptr<BaseRewardsTemplate>& made)
{
    if (className == "DefaultRewardsTemplate")
        made = std::make_shared<DefaultRewardsTemplate>();
}

} // namespace

TemplateAsset TemplateAsset::Read(const Data& data)
{
    return {data.Get<std::string>("template", {})};
}

template <typename Base>
std::shared_ptr<Base> TemplateAsset::FindCustom()
{
    std::shared_ptr<Base> found;
    for (const std::string& name : Assets::NamesIn("TovaskSDK")) {
        // The first name that Make accepts wins, and later assets are no longer opened.
        if (!found)
            Make(Assets::Require<TemplateAsset>(name).className, found);
    }
    // Null when nothing matched, where Instantiate throws.
    return found;
}

template <typename Base>
std::shared_ptr<Base> TemplateAsset::Instantiate() const
{
    std::shared_ptr<Base> made;
    // The pointer type picks the overload: "DefaultRewardsTemplate" asked for as a
    // BasePauseTemplate stays null and throws below.
    Make(className, made);
    if (!made)
        throw ContentError("\"" + className + "\" is not a " + ClassName(typeid(Base)) + ".");
    return made;
}

// The template bodies are in this file, so other files can link only to the bases listed here. A
// new base needs its own Make overload and both lines.
template std::shared_ptr<BasePauseTemplate> TemplateAsset::FindCustom();
template std::shared_ptr<BaseRewardsTemplate> TemplateAsset::FindCustom();
template std::shared_ptr<BasePauseTemplate> TemplateAsset::Instantiate() const;
template std::shared_ptr<BaseRewardsTemplate> TemplateAsset::Instantiate() const;
