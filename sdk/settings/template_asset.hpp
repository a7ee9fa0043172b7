#pragma once

#include <memory>
#include <string>

class Data;

/// Names the class of a replaceable piece of the SDK: `{ "template": "DefaultPauseTemplate" }`. A game replaces a
/// default by putting such a file into content/TovaskSDK. `Base` is BasePauseTemplate or BaseRewardsTemplate.
struct TemplateAsset {
    std::string className;

    static TemplateAsset Read(const Data& data);

    /// The first template of that kind in the SDK's content folder, or null.
    template <typename Base>
    static std::shared_ptr<Base> FindCustom();

    /// Throws a ContentError unless the asset names a class of that kind.
    template <typename Base>
    std::shared_ptr<Base> Instantiate() const;
};
