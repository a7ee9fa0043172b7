#pragma once

#include "engine/render/bitmap.hpp"

/// These need a current GL context, which must last until the engine has shut down.
namespace Rendering {

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Begins a frame: clears the screen and draws the world as the main camera sees it. It leaves the depth buffer
/// filled for the world canvases, with the depth test on, depth writes and face culling off, and alpha blending on.
void DrawWorld();
/// After the interface: only now is the picture sure to be on the screen.
void EndFrame();
/// Everything drawn since the frame began, the interface included.
FrameStats Stats();
/// Returns when the picture is finished.
void Finish();
Bitmap Screenshot();

} // namespace Rendering
