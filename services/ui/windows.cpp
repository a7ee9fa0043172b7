/*
 * Assembles windows, rows, columns, grids and scroll views from the widget builders. MakeList,
 * MakeGrid and MakeScrollView add the layout components to an object, and the public functions
 * make that object or set it up further. A scroll view is nested: the owner holds the ScrollView,
 * the viewport clips, and the content inside it carries the list or grid and grows with its items.
 */
#include "services/ui/windows.hpp"

namespace UI {
namespace {

ListLayout& MakeList(Object& object, ListDirection direction, float spacing, Vec2 alignment)
{
    ListLayout& list = object.Add<ListLayout>();
    list.direction = direction;
    list.spacing = spacing;
    list.alignment = alignment;
    return list;
}

GridLayout& MakeGrid(Object& object, Vec2 cellSize, float spacing)
{
    GridLayout& grid = object.Add<GridLayout>();
    grid.cellSize = cellSize;
    grid.spacing = Vec2(spacing);
    grid.alignment = Anchor::Top;
    return grid;
}

ScrollParts MakeScrollView(Object& owner, const Placement& placement)
{
    Image& viewport = AddPlate(owner, "Viewport", placement, Palette::Well);
    // Lets the viewport itself take the pointer in the gaps between items.
    viewport.pointerTarget = true;
    viewport.Owner().Add<RectMask>();

    // The content starts with no height along the viewport's top edge, and SizeFitter gives it its
    // height. With the pivot at the top it grows downward; with a central one, half of it would
    // rise above the viewport.
    Placement hanging = FromTop(0, 0);
    hanging.pivot = Anchor::Top;
    Object& content = AddRect(viewport.Owner(), "Content", hanging);
    content.Add<SizeFitter>();

    ScrollView& view = owner.Add<ScrollView>();
    view.viewport = viewport.Rectangle();
    view.content = content.Get<RectTransform>();
    return {view, viewport, content};
}

} // namespace

WindowParts AddWindow(Object& parent, std::string name, const Placement& placement, const WindowStyle& style)
{
    Object& root = AddPanel(parent, std::move(name), placement).Owner();
    Object& band = AddPanel(root, "Header", FromTop(0, 116), style.accent).Owner();
    AddPlate(band, "Gloss", Fill(3), Colors::White, "button_gloss");

    if (!style.icon.empty())
        AddIcon(band, "Icon", At(Anchor::Left, {72, 10}, Vec2(116)), Sprite(style.icon));
    Text& title =
        AddLabel(band, "Title", Inset({.left = 140, .right = 140, .top = 14, .bottom = 14}), style.title, {.size = 58});

    Object& body = AddRect(root, "Body", Inset({.left = 32, .right = 32, .top = 132, .bottom = 32}));
    Button* close = nullptr;
    // Without a name there is no button, and `close` is null both in the MenuWindow and in the
    // returned parts, so callers must check it.
    if (!style.closeName.empty()) {
        // The button reaches 4 past the window's right edge and 8 above its top. It takes up 104
        // of the band's right end, within the title's margin of 140.
        const Placement corner = At(Anchor::TopRight, CloseButtonAt, Vec2(CloseButtonSide));
        close = &AddButton(root, style.closeName, corner, {.color = Palette::Red, .icon = "close"}).button;
    }
    MenuWindow& menu = root.Add<MenuWindow>();
    menu.closeButton = close;
    menu.isDialog = !style.isMenu;
    return {root, title, close, menu, body};
}

Object& AddDimmer(Object& parent, std::string name)
{
    Object& dimmer = AddRect(parent, std::move(name), Fill());
    // A bare Image rather than AddPlate, which would let the pointer through.
    dimmer.Add<Image>().color = Palette::Shade;
    return dimmer;
}

Object& AddRow(Object& parent, std::string name, const Placement& placement, float spacing, Vec2 alignment)
{
    return MakeList(AddRect(parent, std::move(name), placement), ListDirection::LeftToRight, spacing, alignment)
        .Owner();
}

Object& AddColumn(Object& parent, std::string name, const Placement& placement, float spacing, Vec2 alignment)
{
    return MakeList(AddRect(parent, std::move(name), placement), ListDirection::TopToBottom, spacing, alignment)
        .Owner();
}

Object& AddGrid(Object& parent, std::string name, const Placement& placement, Vec2 cellSize, float spacing)
{
    return MakeGrid(AddRect(parent, std::move(name), placement), cellSize, spacing).Owner();
}

ScrollParts AddScrollList(Object& owner, const Placement& placement, float spacing)
{
    const ScrollParts parts = MakeScrollView(owner, placement);
    ListLayout& list = MakeList(parts.content, ListDirection::TopToBottom, spacing, Anchor::Top);
    // The space at the list's edges equals the gap between its rows.
    list.padding = Padding::All(spacing);
    list.controlLength = true;
    list.stretchAcross = true;
    return parts;
}

ScrollParts AddScrollGrid(Object& owner, const Placement& placement, Vec2 cellSize, float spacing)
{
    const ScrollParts parts = MakeScrollView(owner, placement);
    MakeGrid(parts.content, cellSize, spacing).padding = Padding::All(spacing);
    return parts;
}

} // namespace UI
