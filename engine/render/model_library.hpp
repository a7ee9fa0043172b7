#pragma once

#include "engine/core/data.hpp"
#include "engine/render/animation_set.hpp"
#include "engine/render/model.hpp"
#include "engine/render/model_recipe.hpp"

#include <map>
#include <memory>

/// All that content/models holds. A model is worked out when it is first asked for.
class ModelLibrary {
public:
    /// The run's library, with the content files read.
    static ModelLibrary& Shared();

    void AddFile(const Data& file);
    void CheckAll();

    const Model* Find(std::string_view name);
    const Model& FromShapes(const std::vector<std::string>& lines);

private:
    template <typename T>
    using ByName = std::map<std::string, T, std::less<>>;

    struct Entry {
        ModelRecipe extendable;
        ModelRecipe finished;
        /// Null while the entry is being worked out.
        std::unique_ptr<Model> model;
        /// A body plan or a prop may leave colours to those who use it.
        bool isIngredient = false;
    };

    Entry* Resolve(std::string_view name);
    Entry& Ingredient(std::string_view name, const Data* user);
    ModelRecipe ReadRecipe(const Data& source);
    void LinkIncludes(ModelRecipe& recipe, const Data* user);
    void Finish(Entry& entry, std::string_view name, ModelRecipe recipe);

    bool filesRead = false;
    ByName<Data> sources;
    ByName<Palette> palettes;
    ByName<AnimationSet> animations;
    ByName<Entry> entries;
};
