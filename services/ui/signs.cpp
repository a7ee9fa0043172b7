#include "services/ui/signs.hpp"

#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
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
    Padding room{.left = 24, .right = 24};
    if (!style.icon.empty()) {
        AddIcon(sign, "Icon", At(Anchor::Left, {56, 8}, Vec2(124)), Sprite(style.icon));
        room.left = 124;
    }
    Text& label = AddLabel(sign, "Text", Inset(room), style.label, {.size = 60, .wrap = true});
    sign.Add<SignLines>().name = label;
    return sign;
}

} // namespace UI

void SignLines::Wake()
{
    ownPlace = Owner().LocalPosition();
}

void SignLines::LateTick()
{
    if (!name || name->text == laidOut)
        return;
    laidOut = name->text;
    RectTransform& sheet = *Owner().Get<RectTransform>();
    RectTransform& lines = name->Rectangle();
    const auto setRoom = [&](float height) {
        lines.Stretch({0, 0.5f}, {1, 0.5f}, {lines.OffsetMin().x, -height / 2}, {lines.OffsetMax().x, height / 2});
    };
    // A line has room as high as the tallest accents and the deepest descenders could reach, past the plate, which
    // the letters of a name never come near. Two lines take the same room, within the plate's edges, for which the
    // plate grows.
    sheet.SetSizeDelta({sheet.Size().x, oneLineHeight});
    setRoom(linesHeight);
    name->wrap = false;
    const float oneLine = name->OwnFit();
    name->wrap = true;
    const bool twoLines = oneLine < oneLineShare * name->OwnFit();
    name->wrap = twoLines;
    const float height = twoLines ? linesHeight + 2 * margin : oneLineHeight;
    sheet.SetSizeDelta({sheet.Size().x, height});
    Owner().SetLocalPosition(ownPlace + WorldUp * ((height - oneLineHeight) / 2 * Owner().LocalScale().y));
}
