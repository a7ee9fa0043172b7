/*
 * Keeps the run's models, from the content files' raw data to finished Model objects. Shared reads
 * the files once into palettes, animations and sources; a model's recipe is read when Resolve
 * first meets its name, which may resolve others through Ingredient. Finish stores two recipes:
 * the extendable one is copied by models that extend or recolour this one, and the finished one
 * feeds its Model and those that include it. These point at the finished recipe, so entries must
 * stay in place once made.
 */
#include "engine/render/model_library.hpp"

#include "engine/core/assets.hpp"
#include "engine/render/words.hpp"

#include <fmt/format.h>

#include <functional>
#include <utility>

namespace {

template <typename Map, typename Read>
void AddSection(Map& map, const Data& section, Read read)
{
    for (const auto& [name, value] : section.Fields()) {
        // The maps gather all files, so a name taken in one file fails in another too.
        if (!map.emplace(name, read(value)).second)
            value.Fail("this name is already taken");
    }
}

// A null place means the shapes came from code, with no field to blame.
[[noreturn]] void Fail(const Data* where, const std::string& problem)
{
    if (where)
        where->Fail(problem);
    throw ContentError(problem);
}

void CheckColors(const ModelRecipe& recipe, const Data* where)
{
    if (const std::string missing = recipe.MissingColor(); !missing.empty())
        Fail(where, fmt::format("there is no colour '{}'", missing));
}

} // namespace

ModelLibrary& ModelLibrary::Shared()
{
    auto& library = PerRun<ModelLibrary>();
    if (!std::exchange(library.filesRead, true)) {
        for (const std::string& name : Assets::NamesIn("models"))
            library.AddFile(Assets::Open(name));
    }
    return library;
}

void ModelLibrary::AddFile(const Data& file)
{
    for (const auto& [key, section] : file.Fields()) {
        if (key == "palettes")
            AddSection(palettes, section, ReadPalette);
        else if (key == "animations")
            AddSection(animations, section, AnimationSet::Read);
        else if (key == "models")
            AddSection(sources, section, std::identity());
        else
            section.Fail("a model file holds only palettes, animations and models");
    }
}

void ModelLibrary::CheckAll()
{
    // Ingredients are let off the colour check, and which models are ingredients is known once all
    // are resolved. Hence two passes.
    for (const auto& [name, source] : sources)
        Resolve(name);
    for (const auto& [name, source] : sources) {
        if (const Entry& entry = *Resolve(name); !entry.isIngredient)
            CheckColors(entry.finished, &source);
    }
}

const Model* ModelLibrary::Find(std::string_view name)
{
    const Entry* entry = Resolve(name);
    return entry ? entry->model.get() : nullptr;
}

const Model& ModelLibrary::FromShapes(const std::vector<std::string>& lines)
{
    // The text is the key: lines a and b give [a; b], and the same lines find the same entry.
    const std::string name = fmt::format("[{}]", fmt::join(lines, "; "));
    Entry& entry = entries[name];
    if (!entry.model) {
        ModelRecipe recipe;
        for (const std::string& line : lines) {
            Words words(line);
            recipe.parts.front().shapes.push_back(ModelShape::Read(words));
        }
        LinkIncludes(recipe, nullptr);
        CheckColors(recipe, nullptr);
        Finish(entry, name, std::move(recipe));
    }
    return *entry.model;
}

ModelLibrary::Entry* ModelLibrary::Resolve(std::string_view name)
{
    if (const auto known = entries.find(name); known != entries.end())
        return &known->second;

    if (const auto source = sources.find(name); source != sources.end()) {
        // The entry goes in before its recipe is read. If the recipe leads back to this name,
        // Ingredient finds an entry without a model and reports the loop.
        Entry& entry = entries[source->first];
        Finish(entry, name, ReadRecipe(source->second));
        return &entry;
    }

    const std::size_t colon = name.rfind(':');
    if (colon == std::string_view::npos)
        return nullptr;
    const auto palette = palettes.find(name.substr(colon + 1));
    // The last colon splits the name, so a:b:c is a:b in palette c, and a:b is resolved the same
    // way.
    Entry* const base = Resolve(name.substr(0, colon));
    if (palette == palettes.end() || !base || !base->model)
        return nullptr;
    ModelRecipe recipe = base->extendable;
    recipe.Recolor(palette->second);
    Entry& entry = entries[std::string(name)];
    Finish(entry, name, std::move(recipe));
    return &entry;
}

ModelLibrary::Entry& ModelLibrary::Ingredient(std::string_view name, const Data* user)
{
    Entry* const entry = Resolve(name);
    if (!entry)
        Fail(user, fmt::format("there is no model '{}'", name));
    if (!entry->model)
        Fail(user, fmt::format("the model '{}' is made from itself", name));
    entry->isIngredient = true;
    return *entry;
}

ModelRecipe ModelLibrary::ReadRecipe(const Data& source)
{
    ModelRecipe recipe;
    // This works on a copy, so changes made here do not reach the base model.
    if (source.Has("extends"))
        recipe = Ingredient(source.Get<std::string>("extends"), &source).extendable;
    recipe.Extend(source);
    LinkIncludes(recipe, &source);

    if (source.Has("palette")) {
        const auto palette = palettes.find(source.Get<std::string>("palette"));
        if (palette == palettes.end())
            source["palette"].Fail("there is no such palette");
        recipe.Recolor(palette->second);
    }
    if (!recipe.animation.empty() && !animations.contains(recipe.animation))
        source["animation"].Fail("there is no such animation set");
    return recipe;
}

void ModelLibrary::LinkIncludes(ModelRecipe& recipe, const Data* user)
{
    for (ModelRecipe::Part& part : recipe.parts) {
        for (ModelShape& shape : part.shapes) {
            // Shapes inherited from a base already carry their link and are passed over.
            if (shape.kind == ModelShape::Kind::Model && !shape.included)
                shape.included = &Ingredient(shape.name, user).finished;
        }
    }
}

void ModelLibrary::Finish(Entry& entry, std::string_view name, ModelRecipe recipe)
{
    const auto animation = animations.find(recipe.animation);
    // Finished reads the recipe before it is moved away, and the model comes last because its
    // presence marks the entry as complete.
    entry.finished = recipe.Finished();
    entry.extendable = std::move(recipe);
    entry.model = std::make_unique<Model>(std::string(name), entry.finished,
                                          animation == animations.end() ? nullptr : &animation->second);
}
