#pragma once

#include "engine/render/camera.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "tests/support/engine_test.hpp"

#include <gmock/gmock.h>

MATCHER_P2(IsAt, x, y, "")
{
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return Length(Vec2(arg) - Vec2(x, y)) < 0.05f;
}

/// A screen canvas of one unit to the pixel, an event system, and a camera at the origin that looks along +Z.
class UiTest : public EngineTest {
protected:
    void SetUp() override
    {
        Start();
        screen = Canvas::CreateOnScreen("Screen").Owner();
        events = Object::Create("Events").Add<EventSystem>();
        camera = Object::Create("Camera").Add<Camera>();
    }

    /// Its centre is given from the parent's bottom left.
    static RectTransform& Box(Object& parent, Vec2 center, Vec2 size)
    {
        return RectTransform::Create("Box", parent).Place(Anchor::BottomLeft, center, size);
    }

    template <typename T>
    static T& AddBox(Object& parent, Vec2 center, Vec2 size)
    {
        return Box(parent, center, size).Owner().Add<T>();
    }

    static Button& AddButton(Object& parent, Vec2 center, Vec2 size, int& clicks)
    {
        auto& button = AddBox<Image>(parent, center, size).Owner().Add<Button>();
        button.Clicked.Subscribe(button, [&clicks] { ++clicks; });
        return button;
    }

    /// Two metres square.
    static Canvas& AddSign(Vec3 position)
    {
        Canvas& sign = Canvas::CreateInWorld("Sign", nullptr, {200, 200});
        sign.Owner().SetPosition(position);
        return sign;
    }

    void Finger(int id, TouchPhase phase, Vec2 position)
    {
        host.Send(TouchChange{id, phase, position});
        Step();
    }

    Ref<Object> screen;
    Ref<EventSystem> events;
    Ref<Camera> camera;
};
