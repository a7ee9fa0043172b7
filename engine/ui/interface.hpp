#pragma once

/// The engine's side of the interface, in the order of a frame.
namespace Interface {

/// Reads and checks content/sprites/ and opens the font. Throws a ContentError.
void LoadContent();

/// After the input has come and before anything ticks.
void BeginFrame();
/// After the last LateTick: settles the layouts of the screen.
void EndFrame();

/// After the 3D scene: the world canvases against its depth buffer, then the screen.
void Draw();

} // namespace Interface
