#pragma once

#include <string>

class Object;
struct PetDefinition;

namespace PetVisualFactory {

/// The body of a pet, scaled for its kind and size, wherever one is shown. It collides with nothing. A kind without a
/// model, or no kind, gives a capsule.
Object& Create(Object& parent, const PetDefinition* definition, std::string objectName, float sizeMultiplier);
/// Destroys it at the end of the frame. Null does nothing.
void Remove(Object* target);

} // namespace PetVisualFactory
