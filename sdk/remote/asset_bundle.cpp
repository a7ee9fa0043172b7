/*
 * Loads named assets and models from a document, creates objects from the models and remembers
 * them so that Unload can destroy them.
 */
#include "sdk/remote/asset_bundle.hpp"

#include "engine/core/object.hpp"
#include "engine/render/model.hpp"

AssetBundle::AssetBundle(const Data& document)
{
    if (!document.Has("assets") && !document.Has("models"))
        document.Fail("a bundle has assets or models");
    if (document.Has("assets")) {
        for (const auto& [name, asset] : document["assets"].Fields())
            assets.emplace(name, asset);
    }
    if (document.Has("models")) {
        for (const auto& [name, model] : document["models"].Fields())
            models.emplace(name, &Model::FromShapes(model.Get<std::vector<std::string>>("shapes")));
    }
}

Object* AssetBundle::Instantiate(std::string_view modelName, Object* parent)
{
    const auto model = models.find(modelName);
    if (model == models.end())
        return nullptr;
    // Drops references to objects that are already gone, so the list does not grow with every
    // object ever made.
    std::erase_if(instances, [](const Ref<Object>& instance) { return !instance; });
    return instances.emplace_back(model->second->Instantiate(parent, model->first));
}

void AssetBundle::Unload(bool unloadAllObjects)
{
    // With false the objects live on but are forgotten, so a later call with true no longer
    // destroys them.
    for (const Ref<Object>& instance : instances) {
        if (unloadAllObjects && instance)
            instance->Destroy();
    }
    instances.clear();
    assets.clear();
    models.clear();
}
