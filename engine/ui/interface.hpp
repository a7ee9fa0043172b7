#pragma once

/// The engine's side of the interface, in the order of a frame.
namespace Interface {

/// Reads and checks content/sprites/ and opens the font. Throws a ContentError.
void LoadContent();

/// After the input has come and before anything ticks.
void BeginFrame();
/// After the last LateTick: settles the layouts of the screen.
void EndFrame();

/// Before anything else of the frame is drawn, as it may render icons: works out both passes below.
void PrepareDrawing();
/// After the 3D scene, against its depth buffer.
void DrawWorldCanvases();
/// Last of all.
void DrawScreenCanvases();

} // namespace Interface
