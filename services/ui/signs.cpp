#include "services/ui/signs.hpp"

#include "services/effects/billboards.hpp"

namespace UI {

Object& AddBillboard(Object& parent, std::string name, Vec3 position, Vec2 size, float maxDistance)
{
    Object& sheet = AddBoard(parent, std::move(name), position, size);
    Canvas& canvas = *sheet.Get<Canvas>();
    canvas.facesCamera = true;
    canvas.maxDistance = maxDistance;
    return sheet;
}

Object& AddTag(Object& parent, std::string name, Vec3 position, Vec2 size, float maxDistance)
{
    constexpr float NearestTag = 6;
    Object& sheet = AddBillboard(parent, std::move(name), position, size, maxDistance);
    Canvas& canvas = *sheet.Get<Canvas>();
    canvas.standing = Standing::Label;
    canvas.minDistance = NearestTag;
    return sheet;
}

Object& AddBoard(Object& parent, std::string name, Vec3 position, Vec2 size, float yaw)
{
    Object& sheet = Canvas::CreateInWorld(std::move(name), &parent, size).Owner();
    sheet.SetLocalPosition(position);
    sheet.SetLocalRotation(Euler(0, yaw, 0));
    return sheet;
}

Object& AddSign(Object& parent, std::string name, Vec3 position, const SignStyle& style)
{
    constexpr Vec2 size{440, 120};
    Object& sign = AddBoard(parent, std::move(name), position, size);
    sign.SetLocalScale(style.width / size.x);
    // Signs hang at the camera's height, so one that the camera comes near is at the side of the screen, behind the
    // buttons in its corners: it gives way before, as soon as the player is at its place.
    sign.Get<Canvas>()->minDistance = style.width * 3;
    sign.Get<Canvas>()->standing = Standing::Board;
    sign.Add<SimpleBillboard>([](SimpleBillboard& billboard) {
        billboard.mode = SimpleBillboard::BillboardMode::VerticalOnly;
        billboard.invertDirection = true;
    });

    AddPanel(sign, "Plate", Fill(), style.color);
    AddPlate(sign, "Gloss", Fill(3), Colors::White, "button_gloss");
    // A name of two lines has room for the accents over the first and the descenders under the second, a little past
    // the plate, which the letters keep within.
    Padding room{.left = 24, .right = 24, .top = -16, .bottom = -16};
    if (!style.icon.empty()) {
        AddIcon(sign, "Icon", At(Anchor::Left, {56, 8}, Vec2(124)), Sprite(style.icon));
        room.left = 124;
    }
    AddLabel(sign, "Text", Inset(room), style.label, {.size = 60, .wrap = true});
    return sign;
}

} // namespace UI
