#pragma once

#include "services/ui/widgets.hpp"

/// Builders for interface in the world. A hundred units make a metre, and positions are local to the parent. None of
/// it can be seen mirrored: a sheet either turns to the camera or is invisible from behind.
namespace UI {

/// A sheet that always faces the camera, to fill with widgets. It costs nothing while out of sight.
Object& AddBillboard(Object& parent, std::string name, Vec3 position, Vec2 size, float maxDistance = 45);
/// A billboard for words over a thing of which there may be many in a heap. It fades while it is in the way of one
/// that matters more, and when the camera is about to run into it.
Object& AddTag(Object& parent, std::string name, Vec3 position, Vec2 size, float maxDistance = 45);
/// A fixed sheet, for a board or a wall. It is read by one who looks along the heading `yaw`.
Object& AddBoard(Object& parent, std::string name, Vec3 position, Vec2 size, float yaw = 0);

struct SignStyle {
    /// Follows the language.
    std::string label{};
    /// A sprite's name.
    std::string icon{};
    Color color = Palette::Blue;
    /// Metres; the height is a little over a quarter of it.
    float width = 4.4f;
};

/// The name of a place, for finding it from afar: on a plate that stays upright, turns to the camera and gives way once
/// the camera is near.
Object& AddSign(Object& parent, std::string name, Vec3 position, const SignStyle& style);

} // namespace UI
