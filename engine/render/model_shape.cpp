/*
 * Reads one line of a model into a ModelShape: first the kind, then the paint, then options in
 * whatever order they come. Options about the shape itself go straight into it, while those about
 * its place wait in a Placement until the line ends. Only then are they turned into the matrices
 * in `copies`, since 'from', 'repeat', 'ring' and 'mirror' act on each other. Transform and
 * AboutPivot are the matrix tools that the recipes use as well.
 */
#include "engine/render/model_shape.hpp"

#include "engine/render/words.hpp"

#include <fmt/core.h>

namespace {

// In the order of ModelShape::Kind, because Read casts the position in this list to the enum.
constexpr std::string_view KindNames[] = {"box",  "rbox",    "wedge", "sphere", "dome", "cylinder",
                                          "cone", "capsule", "torus", "disc",   "quad", "model"};
// Holds for 'repeat' and for 'ring' separately; their counts multiply.
constexpr int MaxCopies = 200;

/// The options of a line that say where the shape goes.
struct Placement {
    Vec3 position;
    Quat rotation;
    // Given together, these two replace the position, the rotation and the height.
    std::optional<Vec3> from;
    std::optional<Vec3> to;
    int repeats = 1;
    Vec3 step;
    int ringCount = 1;
    Vec3 ringAxis = WorldUp;
    Vec3 ringCenter;
    bool mirrored = false;
};

// Takes "skin*0.8" apart into the name "skin" and the shade 0.8. What starts with '#' must parse
// as a colour, which then goes before any palette.
void ReadPaint(Words& words, ModelShape& shape)
{
    std::string_view paint = words.Next();
    if (const std::size_t star = paint.find('*'); star != std::string_view::npos) {
        const std::optional<float> shade = ParseNumber(paint.substr(star + 1));
        if (!shade)
            words.Fail("a number must follow the '*'");
        shape.shade = *shade;
        paint = paint.substr(0, star);
    }
    shape.name = paint;
    if (paint.starts_with('#')) {
        shape.color = Color::Parse(paint);
        if (!shape.color)
            words.Fail(fmt::format("'{}' is not a colour", paint));
    }
}

// "size 2" gives (2, 2, 2). Once a second number is there, a third is required.
Vec3 ReadSize(Words& words)
{
    const float x = words.Number();
    const std::optional<float> y = words.AcceptNumber();
    return y ? Vec3(x, *y, words.Number()) : Vec3(x);
}

void ReadRing(Words& words, Placement& placement)
{
    placement.ringCount = words.Count(1, MaxCopies);
    // Without an axis letter the ring turns about the up axis through the model's origin. With
    // one, the centre must follow.
    for (const auto& [name, axis] : {std::pair{"x", WorldRight}, {"y", WorldUp}, {"z", WorldForward}}) {
        if (words.Accept(name)) {
            placement.ringAxis = axis;
            placement.ringCenter = words.Vector();
        }
    }
}

void ReadOption(Words& words, ModelShape& shape, Placement& placement)
{
    const std::string_view option = words.Next();
    if (option == "at") {
        placement.position = words.Vector();
    } else if (option == "size") {
        shape.size = ReadSize(words);
    } else if (option == "rot") {
        placement.rotation = Euler(words.Vector());
    } else if (option == "from") {
        placement.from = words.Vector();
    } else if (option == "to") {
        placement.to = words.Vector();
    } else if (option == "taper") {
        shape.taper = words.Number();
    } else if (option == "round") {
        shape.bevel = words.Number();
    } else if (option == "detail") {
        shape.sides = words.Count(3, 32);
    } else if (option == "flat") {
        shape.faceted = true;
    } else if (option == "glow") {
        shape.glows = true;
    } else if (option == "alpha") {
        shape.alpha = words.Number();
    } else if (option == "repeat") {
        placement.repeats = words.Count(1, MaxCopies);
        placement.step = words.Vector();
    } else if (option == "ring") {
        ReadRing(words, placement);
    } else if (option == "mirror") {
        placement.mirrored = true;
    } else {
        words.Fail(fmt::format("there is no option '{}'", option));
    }
}

/// The shortest turn that lays +Y along the direction.
Quat TurnUpOnto(Vec3 direction)
{
    // The cross product vanishes when the direction is straight up or down. The turn is then 0 or
    // 180 degrees, for which any level axis will do.
    const Vec3 axis = Normalized(glm::cross(WorldUp, direction));
    // Rounding can leave y a little beyond 1, where acos would give NaN.
    return AngleAxis(std::acos(std::clamp(direction.y, -1.0f, 1.0f)) * RadiansToDegrees,
                     axis == Vec3() ? WorldRight : axis);
}

// The counts multiply: a ring of 4 with 3 repeats and a mirror gives 24 copies. The defaults give
// exactly one, so the list is never empty.
std::vector<Mat4> CopiesOf(const Placement& placement)
{
    std::vector<Mat4> copies;
    for (int turn = 0; turn < placement.ringCount; ++turn) {
        const float angle = 360.0f * static_cast<float>(turn) / static_cast<float>(placement.ringCount);
        const Mat4 ring = AboutPivot(placement.ringCenter, {}, AngleAxis(angle, placement.ringAxis));
        for (int i = 0; i < placement.repeats; ++i) {
            // The steps are laid out before the ring turns them, so each turn carries the whole
            // row round.
            const Vec3 position = placement.position + placement.step * static_cast<float>(i);
            copies.push_back(ring * AboutPivot({}, position, placement.rotation));
            // Mirrored last, across the model's own x = 0 plane and not the shape's.
            if (placement.mirrored)
                copies.push_back(MirrorInX * copies.back());
        }
    }
    return copies;
}

} // namespace

ModelShape ModelShape::Read(Words& words)
{
    ModelShape shape;
    shape.kind = static_cast<Kind>(words.OneOf(KindNames));
    ReadPaint(words, shape);

    Placement placement;
    while (!words.AtEnd())
        ReadOption(words, shape, placement);

    if (placement.from.has_value() != placement.to.has_value())
        words.Fail("'from' and 'to' go together");
    // Done after all options, so these ends win over 'at' and 'rot' wherever they stood in the
    // line. From (0, 0, 0) to (0, 2, 0) puts the centre at (0, 1, 0) with a height of 2, while the
    // width and depth of 'size' stay.
    if (placement.from) {
        const Vec3 span = *placement.to - *placement.from;
        placement.position = *placement.from + span * 0.5f;
        placement.rotation = TurnUpOnto(Normalized(span));
        shape.size.y = Length(span);
    }
    shape.copies = CopiesOf(placement);
    return shape;
}

void ModelShape::Transform(const Mat4& matrix)
{
    // Multiplied from the left, so it acts after the placement so far. The size field is
    // untouched: any scaling lives in the matrix.
    for (Mat4& copy : copies)
        copy = matrix * copy;
}

Mat4 AboutPivot(Vec3 pivot, Vec3 shift, Quat rotation, Vec3 scale)
{
    glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the columns of the rotation scales along the axes as they were before the turn.
    for (int axis = 0; axis < 3; ++axis)
        axes[axis] *= scale[axis];
    Mat4 matrix(axes);
    // Chosen so that the pivot lands on pivot + shift. With a pivot of (1, 0, 0) and a scale of 2
    // the offset is (-1, 0, 0): x = 1 stays and x = 2 goes to 3.
    matrix[3] = Vec4(pivot + shift - axes * pivot, 1);
    return matrix;
}
