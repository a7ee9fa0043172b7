/*
 * Builds an image's mesh from its current fields and hands it to the painter. BuildMesh and Paint
 * share one routine, so a caller who asks for the mesh gets the same shape and effects that are
 * drawn.
 */
#include "engine/ui/image.hpp"

#include "engine/ui/image_mesh.hpp"
#include "engine/ui/painter.hpp"

namespace {

/// Returns the length of the sprite's longer side in the mesh.
float MeshOf(const Image& image, const Rect& rect, UiMesh& mesh)
{
    // Cleared before the early return, so an empty rectangle yields an empty mesh and not the
    // buffer's former contents.
    mesh.clear();
    if (rect.Width() <= 0 || rect.Height() <= 0)
        return 0;

    ImageMesher mesher(mesh, image.sprite, image.color);
    const Rect fitted = image.preserveAspect && image.sprite ? mesher.FitInto(rect) : rect;
    switch (image.type) {
    case ImageType::Simple: mesher.Simple(fitted); break;
    case ImageType::Sliced: mesher.Sliced(rect, image.spriteScale); break;
    case ImageType::Tiled: mesher.Tiled(rect, image.spriteScale); break;
    case ImageType::Filled: mesher.Filled(fitted, image.fillMethod, image.fillAmount, image.spriteScale); break;
    }

    // Enabled effects run in component order, each on the mesh that the one before it left.
    for (const auto& component : image.Owner().Components()) {
        const auto* effect = dynamic_cast<const MeshEffect*>(component.get());
        if (effect && effect->IsEnabled())
            effect->ModifyMesh(image, mesh);
    }
    return mesher.SpriteLength();
}

} // namespace

void Image::BuildMesh(UiMesh& mesh) const
{
    MeshOf(*this, Rectangle().LocalRect(), mesh);
}

void Image::Paint(Painter& painter, const Rect& rect) const
{
    // Only Paint makes this check; BuildMesh still gives the plain rectangle.
    if (preserveAspect && !sprite)
        return;
    UiMesh& mesh = painter.ScratchMesh();
    const float spriteLength = MeshOf(*this, rect, mesh);
    painter.PaintMesh(mesh, sprite, spriteLength, material);
}
