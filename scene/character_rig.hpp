#pragma once

#include <string>

class Model;
class Object;

/// The layer of everyone who walks about.
inline constexpr int CharacterLayer = 2;
/// The animation parameter of the pose that holds a load on the right arm.
inline constexpr const char* ArmCarryPose = "HoldOnArm";

/// Gives an object the body that the player and the rivals share: a CharacterController with its origin at the feet,
/// a shadow, a PlayerTrailVisuals with every trail switched off and the animated child "Model", which is returned.
/// It works on a template too.
Object& BuildCharacterRig(Object& character, const Model& model);
/// Mubbles are carried over the head, where the camera behind sees them and they hide nobody.
Object& AddCarryPoint(Object& character, std::string name);
/// Eggs and pets are held on the right arm, in the pose `ArmCarryPose`: over the head, a big one would hide the way
/// ahead and the prompts.
Object& AddArmCarryPoint(Object& character, std::string name);
