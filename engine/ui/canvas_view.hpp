#pragma once

#include "engine/ui/canvas.hpp"

#include <span>

/// How the XY plane of an object appears on the screen.
struct PlaneView {
    Mat4 toClip;

    /// Empty outside a canvas, and for a world canvas without a camera.
    static std::optional<PlaneView> Of(const Object& object);
    /// The plane whose units are the screen's pixels.
    static PlaneView OfScreen();

    // Both are empty behind the camera.
    std::optional<Vec2> ToScreen(Vec2 point) const;
    std::optional<Vec2> FromScreen(Vec2 screenPoint) const;
    bool IsSeenFromBehind() const;
};

/// A canvas that is in sight. Its plane, and so its units, are those of its root canvas.
struct CanvasView {
    const Canvas* canvas = nullptr;
    const Canvas* root = nullptr;
    PlaneView plane;
    float pixelsPerUnit = 1;
    /// Metres from the camera.
    float distance = 0;
    /// Falls to 0 toward the end of a world canvas's range.
    float opacity = 1;
    bool isSeenFromBehind = false;

    /// Empty if the canvas is off, out of range or out of the camera's view.
    static std::optional<CanvasView> Of(Canvas& canvas);

    bool IsInWorld() const { return root->space == CanvasSpace::World; }
};

/// The canvases that are active and enabled.
class CanvasRegistry {
public:
    static CanvasRegistry& Get();

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void FitToScreen();
    /// Those of one space that are in sight, in the order of drawing. Good until the next call.
    std::span<const CanvasView> InSight(CanvasSpace space);

private:
    std::vector<Canvas*> onScreen;
    std::vector<Canvas*> inWorld;
    std::vector<CanvasView> views;
};
