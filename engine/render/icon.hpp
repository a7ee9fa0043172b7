#pragma once

#include "engine/core/math.hpp"
#include "engine/render/bitmap.hpp"
#include "engine/render/model.hpp"

#include <span>

struct IconView {
    float yaw = 32;   ///< 0 shows the model's face, 90 its side.
    float pitch = 14; ///< How far from above.
    bool outlined = true;
    /// As Animator::Pose gives it; at rest when empty.
    std::span<const Mat4> pose;
    Detail detail = Detail::CloseUp;
};

/// A square picture that the model fills, on a clear ground. It is drawn on the processor, so it needs no GL context
/// and may be asked for in the middle of a frame.
Bitmap RenderIcon(const Model& model, int size, const IconView& view = {});
