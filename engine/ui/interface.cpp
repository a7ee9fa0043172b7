/*
 * Gathers the interface's work into one loading step and the steps of a frame: fitting canvases
 * and reading clicks, settling the layout, and drawing.
 */
#include "engine/ui/interface.hpp"

#include "engine/core/per_run.hpp"
#include "engine/ui/font.hpp"
#include "engine/ui/immediate_queue.hpp"
#include "engine/ui/interface_renderer.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/vector_picture.hpp"

namespace Interface {

void LoadContent()
{
    // Called for its effect alone: an unreadable font file throws here, during loading.
    Font::Get();
    VectorPicture::Find({});
}

void BeginFrame()
{
    CanvasRegistry::Get().FitToScreen();
    ImmediateQueue::Get().BeginFrame();
}

void EndFrame()
{
    LayoutController::SettleScreen();
}

void Draw()
{
    PerRun<InterfaceRenderer>().Draw();
}

} // namespace Interface
