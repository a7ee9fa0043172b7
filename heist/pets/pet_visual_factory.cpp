/*
 * Makes and removes the bodies that stand for pets.
 */
#include "heist/pets/pet_visual_factory.hpp"

#include "engine/core/object.hpp"
#include "engine/render/model.hpp"
#include "heist/eggs/egg_size_system.hpp"
#include "heist/pets/pet_definition.hpp"

Object& PetVisualFactory::Create(Object& parent, const PetDefinition* definition, std::string objectName,
                                 float sizeMultiplier)
{
    constexpr float scaleWithoutKind = 0.5f;
    // A kind without a model still uses its own scale on the capsule; the fixed 0.5 is for no kind
    // at all.
    const Model& model = definition && definition->worldModel ? *definition->worldModel : Model::Of(Primitive::Capsule);
    Object& body = model.Instantiate(&parent, std::move(objectName));
    // A visual scale of 1.2 and a clamped size of 1.5 give 1.8.
    body.SetLocalScale((definition ? definition->visualScale : scaleWithoutKind) *
                       EggSizeSystem::Clamp(sizeMultiplier));
    return body;
}

void PetVisualFactory::Remove(Object* target)
{
    if (target)
        target->Destroy();
}
