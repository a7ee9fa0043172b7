#pragma once

// Private to the engine: include it from .cpp files only.

#include "engine/render/gl.hpp"
#include "engine/ui/painter.hpp"

/// Gives the painter's list and the atlas to GL.
class InterfaceRenderer {
public:
    InterfaceRenderer();

    /// Expects the GL state that `Rendering::DrawWorld` leaves.
    void Draw();

private:
    void Prepare();
    void Use(ImageMaterial material);

    Atlas atlas;
    Painter painter{atlas};
    Gl::Texture texture;
    Gl::Stream stream;
    Gl::Program plain;
    std::optional<Gl::Program> rainbow;
};
