#pragma once

#include "engine/ui/rect_transform.hpp"

enum class CanvasSpace { Screen, World };

/// Who gives way when world canvases overlap on the screen. It changes only what is seen, so whatever takes the
/// pointer must be a Board or stay Apart.
enum class Standing {
    Apart,   ///< Neither fades nor makes others fade.
    Remark,  ///< Fades under any of those below, and under a nearer remark.
    Label,   ///< Fades under a board, in front of the subject, and under a label that is nearer to the subject.
    Board,   ///< Never fades.
    Subject, ///< An empty rectangle that stands for whom the camera follows.
};

/// The root of a piece of interface. Its descendants are drawn depth first, later siblings over earlier ones.
///
/// A screen canvas fills the screen, and below it an object's world position is in screen pixels. A world canvas is
/// a flat sheet in its object's XY plane (scale the object: 0.01 makes 100 units a metre), readable to one who looks
/// along its +Z and invisible from behind. A canvas inside another only gives its part a sort order of its own.
class Canvas final : public Component {
public:
    static constexpr int ExecutionOrder = EngineExecutionOrder;

    /// Read when the canvas is enabled.
    CanvasSpace space = CanvasSpace::Screen;
    /// Higher is drawn later and takes the pointer first. World canvases of one order go from far to near.
    int sortOrder = 0;

    /// Screen: scaled as large as still leaves this many units across and up; other shapes of screen add room.
    Vec2 referenceSize{1280, 720};

    /// World: not hidden by what stands in front of it.
    bool drawOnTop = false;
    /// World: turned parallel to the screen whenever it is looked at, which costs nothing while it is out of sight.
    bool facesCamera = false;
    /// World: metres from the camera at which it has faded out.
    float maxDistance = 70;
    /// World: metres from the camera within which it has faded out too, so as not to fill the screen.
    float minDistance = 0;
    /// World.
    Standing standing = Standing::Apart;

    static Canvas& CreateOnScreen(std::string name, int sortOrder = 0);
    static Canvas& CreateInWorld(std::string name, Object* parent, Vec2 size, float metresPerUnit = 0.01f);

    /// The outermost canvas around this one, or itself.
    Canvas& Root();

private:
    friend class CanvasRegistry;

    void OnEnabled() override;
    void OnDisabled() override;

    void FitToScreen();
};

/// Fades its object and everything below it, and decides whether they take the pointer. Groups multiply.
class CanvasGroup final : public Component {
public:
    static constexpr int ExecutionOrder = EngineExecutionOrder;

    float alpha = 1;
    /// When false, buttons and sliders ignore the pointer, though they still stop it.
    bool interactable = true;
    /// When false, the pointer passes through.
    bool blocksPointer = true;

    /// False if any group on or above the object forbids interaction.
    static bool AllowsInteraction(const Object& object);
};

/// Clips everything below its object to its rectangle, for the eye and for the pointer.
class RectMask final : public Component {
public:
    static constexpr int ExecutionOrder = EngineExecutionOrder;
};
