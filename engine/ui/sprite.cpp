/*
 * Turns a name from data into a sprite, taking a prefix to mean a model, and looks the name up
 * among models or vector pictures to tell whether it exists.
 */
#include "engine/ui/sprite.hpp"

#include "engine/core/data.hpp"
#include "engine/render/model.hpp"
#include "engine/ui/vector_picture.hpp"

Sprite Sprite::OfModel(std::string modelName)
{
    Sprite sprite(std::move(modelName));
    sprite.source = Source::Model;
    return sprite;
}

Sprite Sprite::Read(const Data& data)
{
    constexpr std::string_view modelPrefix = "model:";
    const auto text = data.As<std::string>();
    // The prefix is cut off: "model:lion" is stored as "lion" with the model source.
    Sprite sprite = text.starts_with(modelPrefix) ? OfModel(text.substr(modelPrefix.size())) : Sprite(text);
    if (!sprite.Exists())
        data.Fail("names no sprite: " + text);
    return sprite;
}

bool Sprite::Exists() const
{
    return source == Source::Model ? Model::Find(name) != nullptr : VectorPicture::Find(name) != nullptr;
}
