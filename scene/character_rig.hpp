#pragma once

#include <string>

class Model;
class Object;

/// The layer of everyone who walks about.
inline constexpr int CharacterLayer = 2;

/// Gives an object the body that the player and the rivals share: a CharacterController with its origin at the feet,
/// a shadow, a PlayerTrailVisuals with every trail switched off and the animated child "Model", which is returned.
/// It works on a template too.
Object& BuildCharacterRig(Object& character, const Model& model);
/// Eggs and Mubbles are carried over the head, where the camera behind sees them and they hide nobody.
Object& AddCarryPoint(Object& character, std::string name);
