/*
 * Paints a picture's layers into a bitmap by measuring how far pixels are from each shape.
 * Rasterize sends the layers in order, each copy with its own turn, to Paint, which blends them
 * into premultiplied colours and also tracks the distance to the merged silhouette. Finish has to
 * come last, because the outline follows that silhouette and not the single layers.
 */
#include "engine/ui/affine.hpp"
#include "engine/ui/vector_picture.hpp"

namespace {

using Layer = VectorPicture::Layer;

// Negative inside the shape. For a box of 100 by 60 with radius 10, a point 60 to the right of the
// centre gives `beyond` (20, -20), and so 20 - 10 = 10, its distance from the side.
float DistanceTo(const Layer& layer, Vec2 point)
{
    float distance = 0;
    if (layer.contours.IsEmpty()) {
        const Vec2 beyond = glm::abs(point - layer.box.Center()) - layer.box.Size() * 0.5f + layer.radius;
        distance = Length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - layer.radius;
    } else {
        distance = layer.contours.SignedDistance(point);
    }
    // A stroke is a band along the border: with a stroke of 4, a point 3 away on either side is 3
    // - 2 = 1 outside it.
    return (layer.stroke > 0 ? std::abs(distance) - layer.stroke / 2 : distance) - layer.grow;
}

Color FillAt(const Layer& layer, Vec2 point)
{
    if (layer.fill.size() == 1)
        return layer.fill.front();
    // Counts growth and stroke in, so that the last colour falls on the painted rim.
    const Vec2 radii = layer.box.Size() * 0.5f + layer.grow + layer.stroke / 2;
    const Vec2 fromMiddle = (point - layer.box.Center()) / radii;
    const int last = static_cast<int>(layer.fill.size()) - 1;
    const float stop = Clamp01(layer.radial ? Length(fromMiddle) : 0.5f + fromMiddle.y / 2) * static_cast<float>(last);
    // With three colours the bottom has stop 2. Capping `before` at 1 blends fully to the third
    // colour and does not read past the end.
    const int before = std::min(ToInt(stop), last - 1);
    return Lerp(layer.fill[before], layer.fill[before + 1], stop - static_cast<float>(before));
}

// Holds the picture by reference, so the picture must outlive it.
class Raster {
public:
    Raster(const VectorPicture& picture, glm::ivec2 size)
        : picture(picture), size(size), pixelSize(picture.size / Vec2(size)),
          pixels(static_cast<std::size_t>(size.x) * size.y)
    {}

    void Paint(const Layer& layer, const Affine& toPicture);
    Bitmap Finish() const;

private:
    struct Pixel {
        /// Premultiplied.
        Color color = Colors::Clear;
        /// To the shape of the whole picture, for its outline.
        float distance = std::numeric_limits<float>::max();
    };

    float Coverage(float distance, float blur = 0) const;
    void Blend(Pixel& pixel, const Layer& layer, float distance, Vec2 point) const;

    const VectorPicture& picture;
    glm::ivec2 size;
    Vec2 pixelSize;
    std::vector<Pixel> pixels;
};

float Raster::Coverage(float distance, float blur) const
{
    // The ramp is centred on the border, where coverage is a half. Without blur it is one pixel
    // wide; a blur wider than a pixel makes it that wide and smooth.
    return blur > pixelSize.x ? SmoothStep(0.5f - distance / blur) : Clamp01(0.5f - distance / pixelSize.x);
}

void Raster::Paint(const Layer& layer, const Affine& toPicture)
{
    // Further than this from the shape's border, only the side matters.
    const float band = std::max(picture.outline, layer.edge) + layer.blur + pixelSize.x;
    // The box knows nothing of growth and stroke, but DistanceTo has already taken them off, so
    // they widen the area and not the band.
    const float reach = band + layer.grow + layer.stroke / 2;
    const Rect area = toPicture.Around({layer.box.min - reach, layer.box.max + reach});
    const glm::ivec2 first(glm::clamp(area.min / pixelSize, Vec2(0), Vec2(size)));
    const glm::ivec2 end(glm::clamp(area.max / pixelSize + 1.0f, Vec2(0), Vec2(size)));
    const Affine toLayer = toPicture.Inverse();

    for (int y = first.y; y < end.y; ++y) {
        float distance = 0;
        float slack = 0;
        for (int x = first.x; x < end.x; ++x) {
            const Vec2 point = toLayer((Vec2(x, y) + 0.5f) * pixelSize);
            slack -= pixelSize.x;
            if (slack < 0) {
                distance = DistanceTo(layer, point);
                // The distance cannot change by more than the point moves. At distance 10, with a
                // band of 2 and pixels of 1, the slack is 8, so the next eight pixels reuse this
                // result and the ninth is measured.
                slack = std::abs(distance) - band;
            }
            if (distance < band)
                Blend(pixels[static_cast<std::size_t>(y) * size.x + x], layer, distance, point);
        }
    }
}

void Raster::Blend(Pixel& pixel, const Layer& layer, float distance, Vec2 point) const
{
    const float coverage = Coverage(distance, layer.blur);
    if (layer.erase) {
        pixel.color = pixel.color * (1 - coverage);
        // The hole now counts as outside, so the outline runs around it too.
        pixel.distance = std::max(pixel.distance, -distance);
        return;
    }
    const auto cover = [&](Color color, float share) {
        // Scaling by the alpha already there leaves that alpha unchanged, so a clipped layer
        // recolours what is below and adds nothing beyond it.
        pixel.color = Lerp(pixel.color, color.WithAlpha(1) * (layer.clip ? pixel.color.a : 1), color.a * share);
    };
    // Goes before the fill, which then covers its inner part.
    if (layer.edge > 0)
        cover(picture.ink, Coverage(distance - layer.edge));
    if (coverage > 0)
        cover(FillAt(layer, point), coverage);
    if (!layer.clip)
        pixel.distance = std::min(pixel.distance, distance);
}

Bitmap Raster::Finish() const
{
    Bitmap bitmap(size.x, size.y);
    std::uint8_t* out = bitmap.pixels.data();
    for (const Pixel& pixel : pixels) {
        Color color = pixel.color;
        if (picture.outline > 0) {
            const float ink = picture.ink.a * Coverage(pixel.distance - picture.outline);
            // The outline lies beneath the layers and takes just what they leave open: at alpha
            // 0.25, three quarters of the ink.
            color = color + picture.ink.WithAlpha(1) * (ink * (1 - color.a));
        }
        // The bitmap takes colours that are not premultiplied. A fully clear pixel has none to
        // recover.
        const float unmultiply = color.a > 0 ? 1 / color.a : 0;
        for (const float channel : {color.r * unmultiply, color.g * unmultiply, color.b * unmultiply, color.a})
            *out++ = ToInt<std::uint8_t>(channel * 255 + 0.5f);
    }
    return bitmap;
}

} // namespace

Bitmap VectorPicture::Rasterize(int pixels) const
{
    // A picture of 100 by 50 at 64 pixels becomes 64 by 32. A very thin one would round to 0, so
    // each side gets at least one pixel.
    const Vec2 resolution = glm::round(size * (static_cast<float>(pixels) / std::max(size.x, size.y)));
    Raster raster(*this, glm::ivec2(glm::max(resolution, 1.0f)));
    for (const Layer& layer : layers) {
        for (int copy = 0; copy < layer.repeat; ++copy) {
            const float degrees = turn + 360 * static_cast<float>(copy) / static_cast<float>(layer.repeat);
            // The layer first turns about its own middle, then the copy about the picture's: four
            // copies stand at 0, 90, 180 and 270 degrees, plus `turn`.
            raster.Paint(layer, Affine::Turn(degrees, size * 0.5f) * Affine::Turn(layer.rotate, layer.box.Center()));
        }
    }
    return raster.Finish();
}
