#pragma once

#include <string>

class Object;
struct EggDefinition;
struct Material;

/// The looks of an egg, wherever one is shown. None of it collides with anything.
namespace EggVisualFactory {

/// The kind's model under `parent`. Aligned, it is the child "Model" of the returned holder and stands on the holder's
/// ground, so scaling the holder keeps it standing. Throws without a kind, and for a kind without a model.
Object& CreateEgg(Object& parent, const EggDefinition* definition, std::string objectName, bool alignBottomToParent);
Object& CreateDirt(Object& parent, const Material& material);
/// At the end of the frame. Null is ignored.
void Remove(Object* visual);

/// The top of the visual in the space of `relativeTo`, or the fallback when it draws nothing.
float GetTopLocalY(const Object& relativeTo, const Object& visual, float fallback);
void AlignBottomToLocalGround(const Object& relativeTo, Object& visual);

} // namespace EggVisualFactory
