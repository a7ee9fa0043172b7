#pragma once

#include "engine/render/lighting.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/model.hpp"
#include "engine/render/scenery.hpp"
#include "engine/render/view_volume.hpp"

#include <glm/ext/vector_uint4_sized.hpp>

#include <optional>
#include <vector>

class BlobShadow;
class Sky;
class TrailRenderer;

/// A frame of the world as one list of lit vertices, in world space.
struct Picture {
    struct Vertex {
        Vec3 position;
        glm::u8vec4 color;
    };

    /// In the order of drawing.
    enum Layer { Solid, Backdrop, SeeThrough, Lines, LayerCount };

    std::vector<Vertex> vertices;
    std::array<std::vector<std::uint32_t>, LayerCount> indices;
    Vec3 hazeColor{0.5f};
    float hazeStart = 0;
    float hazeEnd = 0;
};

/// Culls, poses and lights the scene on the processor. The models are small enough for that, and in return the whole
/// world is four draw calls, and every prop gets its own level of detail and sends only its front faces.
class ScenePainter {
public:
    /// Good until the next call.
    const Picture& Paint(const Camera& camera);

private:
    struct Item {
        const Model* model;
        const Mat4* matrix;
        Material material;
        Animator* animator = nullptr;
        Detail detail = Detail::Authored;
        float distance = 0;
    };

    void SetUpLightAndHaze(const Camera& camera, const Sky* sky);
    void Gather();
    void Gather(const Scenery::Chunk& chunk);
    /// Takes an item that is in view, unless it is too small to see.
    void Offer(Item item, const Bounds& bounds);
    void PaintItem(const Item& item, bool asBackdrop = false);
    void PaintMesh(const Mesh& mesh, const Mat4& matrix, const Material& material, bool asBackdrop);
    void PaintSky(const Sky& sky);
    void PaintShadow(const BlobShadow& shadow);
    void PaintTrail(const TrailRenderer& trail);
    void PaintGizmos();
    std::uint32_t AddVertex(Vec3 position, Vec4 color);
    void AddQuad(Picture::Layer layer, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

    Picture picture;
    std::optional<ViewVolume> view;
    Lighting lighting;
    std::vector<Item> items;
    std::vector<Mat4> pose;
    /// Of the mesh being painted: where each corner is, and the number of its vertex in the picture.
    std::vector<Vec3> corners;
    std::vector<std::uint32_t> sentAs;
};
