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
    /// Metres; the height is a little over a quarter of it, and more for a name of two lines.
    float width = 4.4f;
};

/// The name of a place, for finding it from afar: on a plate that stays upright, turns to the camera and gives way once
/// the camera is near.
Object& AddSign(Object& parent, std::string name, Vec3 position, const SignStyle& style);

} // namespace UI

/// Gives a sign's name one line, or two where one would read much smaller, and the sign the height that its lines
/// need to keep clear of its plate's edges. A sign of two lines is taller upward, its bottom edge where it was. It
/// follows the language.
class SignLines : public Component {
public:
    Ref<Text> name;
    /// In the sign's units: its height for one line, and its lines' room, which its plate takes for two.
    float oneLineHeight = 120;
    float linesHeight = 152;
    /// Between the lines' room and the plate's edges, for two lines.
    float margin = 10;
    /// A name takes one line where that reads at least this share of the size that two lines would.
    float oneLineShare = 0.85f;

private:
    void Wake() override;
    void LateTick() override;

    /// What it was laid out for.
    std::string laidOut;
    Vec3 ownPlace;
};
