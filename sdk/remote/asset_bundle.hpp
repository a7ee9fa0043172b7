#pragma once

#include "engine/core/data.hpp"
#include "engine/core/ref.hpp"

#include <map>
#include <optional>

class Model;
class Object;

/// Downloaded content, and never code: data assets in the form of the files of content/, and still models in the
/// shape lines of content/models. Either member may be left out, but not both.
///
///     { "assets": { "Offers/Winter": { "price": 5 } },
///       "models": { "gift": { "shapes": ["box #d03030 size .5"] } } }
class AssetBundle {
public:
    /// Throws a ContentError when the document is not a bundle.
    explicit AssetBundle(const Data& document);

    /// Nothing when the bundle has no such asset.
    template <typename T>
    std::optional<T> LoadAsset(std::string_view name) const
    {
        const auto asset = assets.find(name);
        return asset == assets.end() ? std::nullopt : std::optional<T>(asset->second.As<T>());
    }

    /// Null when the bundle has no such model.
    Object* Instantiate(std::string_view modelName, Object* parent = nullptr);

    /// Empties the bundle. With `unloadAllObjects` it also destroys what was instantiated from it.
    void Unload(bool unloadAllObjects);

private:
    std::map<std::string, Data, std::less<>> assets;
    std::map<std::string, const Model*, std::less<>> models;
    std::vector<Ref<Object>> instances;
};
