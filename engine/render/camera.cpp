/*
 * Converts between world, camera and screen space from the owner's position and rotation; its
 * scale plays no part. The picking ray undoes the projection matrix, so it follows the same lens
 * settings as WorldToScreenPoint.
 */
#include "engine/render/camera.hpp"

#include "engine/core/object.hpp"
#include "engine/platform/device.hpp"

#include <glm/ext/matrix_clip_space.hpp>

Camera* Camera::Main()
{
    return First();
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const
{
    const Vec4 seen = ViewMatrix() * Vec4(point, 1);
    const Vec4 clip = ProjectionMatrix() * seen;
    // A point level with the camera has w 0 in perspective and lands mid-screen instead of
    // dividing by zero.
    const Vec2 centered = clip.w == 0 ? Vec2() : Vec2(clip) / clip.w;
    return {(centered + 1.0f) * 0.5f * Screen::Size(), seen.z};
}

Ray Camera::ScreenPointToRay(Vec2 pixel) const
{
    const Mat4 projection = ProjectionMatrix();
    // At 800x600 and 60 degrees, pixel (800, 300) gives 1 / 1.299 = 0.77: metres sideways per
    // metre ahead, or plain metres when orthographic.
    const Vec2 offset = (pixel / Screen::Size() * 2.0f - 1.0f) / Vec2(projection[0][0], projection[1][1]);
    const Vec3 start(orthographic ? offset : offset * nearClip, nearClip);
    const Quat rotation = Owner().Rotation();
    return {Owner().Position() + rotation * start, rotation * (orthographic ? WorldForward : glm::normalize(start))};
}

Mat4 Camera::ViewMatrix() const
{
    const Quat inverse = glm::conjugate(Owner().Rotation());
    Mat4 view = glm::mat4_cast(inverse);
    view[3] = Vec4(inverse * -Owner().Position(), 1);
    return view;
}

Mat4 Camera::ProjectionMatrix() const
{
    const float aspect = Screen::Size().x / Screen::Size().y;
    if (!orthographic)
        return glm::perspectiveLH_NO(fieldOfView * DegreesToRadians, aspect, nearClip, farClip);
    const Vec2 half(orthographicSize * aspect, orthographicSize);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}
