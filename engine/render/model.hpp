#pragma once

#include "engine/core/math.hpp"
#include "engine/render/mesh.hpp"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class AnimationSet;
class Data;
class Object;
struct ModelRecipe;

/// The built-in shapes, in white. All are 1 m across; the cylinder and the capsule are 2 m tall.
enum class Primitive { Cube, Sphere, Cylinder, Capsule };

/// How finely a model is built. Beyond Authored it has fewer sides and lacks its small shapes.
enum class Detail { CloseUp, Authored, Far, Distant };

/// A figure of coloured shapes in one or more rigid parts (see content/models/README.md). Models never change or
/// move, so a plain pointer to one is good for the run.
class Model {
public:
    struct Part {
        std::string name;
        int parent = -1; ///< Always an earlier part; -1 for the root.
        Vec3 pivot;
        bool hidden = false;
    };

    /// By "name" or "name:palette". Null when there is none.
    static const Model* Find(std::string_view name);
    /// Throws a ContentError when there is none.
    static const Model& Get(std::string_view name);
    /// The model that a field of a content file names; the error says which field.
    static const Model& Named(const Data& field);
    static const Model& Of(Primitive primitive);
    /// A still model of shape lines, written as in the content files. Equal lines give the same model.
    static const Model& FromShapes(const std::vector<std::string>& lines);
    /// Reads and checks every model file, without building any mesh.
    static void CheckAll();

    Model(std::string name, const ModelRecipe& recipe, const AnimationSet* animation);

    /// A new object with a MeshRenderer, and an Animator if the model has an animation set.
    Object& Instantiate(Object* parent, std::string objectName = "Model") const;

    const std::string& Name() const { return name; }
    /// Around the parts that show at rest.
    const Bounds& LocalBounds() const;
    std::optional<Vec3> Point(std::string_view pointName) const;
    int TriangleCount(Detail detail = Detail::Authored) const;

    const AnimationSet* Animation() const { return animation; }
    std::span<const Part> Parts() const { return parts; }
    /// One for each part, in the model's space. Built on first use.
    std::span<const Mesh> Meshes(Detail detail = Detail::Authored) const;
    /// What the recipe's own scale made of an authored metre.
    Vec3 Scale() const;

private:
    std::string name;
    const ModelRecipe& recipe;
    const AnimationSet* animation;
    std::vector<Part> parts;
    mutable std::array<std::vector<Mesh>, 4> meshes;
    mutable std::optional<Bounds> bounds;
};

/// A new object that shows a primitive. It has no collider.
Object& CreatePrimitive(Primitive primitive, std::string name, Object* parent = nullptr);
