/*
 * Lets layouts place children and size rectangles, one axis at a time. Controllers that are
 * enabled outside a world canvas enter a list sorted by depth, which SettleScreen goes through,
 * while Rebuild walks the tree below one object; both end in ArrangeObject. Parents go before
 * their children, because they may set the size that the children's own layouts then divide. Sizes
 * wanted by content come the other way, through PreferredLength, which asks nested groups for
 * their ContentLength.
 */
#include "engine/ui/layout.hpp"

#include "engine/core/per_run.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"

namespace {

/// The objects that have a layout and are not on a world canvas, parents before their children.
struct ScreenLayouts {
    // `depth` is the number of parents above the object, and the list is sorted by it.
    struct Entry {
        Ref<Object> object;
        int depth = 0;
    };

    std::vector<Entry> entries;
};

template <typename T>
T* EnabledOn(const Object& object)
{
    T* component = object.Get<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

/// Calls `visit(rectangle, element)` for each child that a layout places; the element may be null.
template <typename Visit>
void ForEachItem(const RectTransform& own, Visit visit)
{
    // By index, as whoever hears of a new size may add children.
    const std::vector<Object*>& children = own.Owner().Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        auto* rectangle = children[i]->IsActiveSelf() ? children[i]->Get<RectTransform>() : nullptr;
        const auto* element = rectangle ? EnabledOn<LayoutElement>(*children[i]) : nullptr;
        // A disabled element counts as none, so its `ignoreLayout` has no effect.
        if (rectangle && !(element && element->ignoreLayout))
            visit(*rectangle, element);
    }
}

int CountItems(const RectTransform& own)
{
    int count = 0;
    ForEachItem(own, [&](const RectTransform&, const LayoutElement*) { ++count; });
    return count;
}

/// What a layout element asks for, else a layout group or a text; else the present size.
float PreferredLength(const RectTransform& rectangle, int axis)
{
    const Object& object = rectangle.Owner();
    if (const auto* element = EnabledOn<LayoutElement>(object)) {
        const float asked = Vec2(element->preferredWidth, element->preferredHeight)[axis];
        // Zero is a real request; only a negative length falls through to the next source.
        if (asked >= 0)
            return asked;
        // An element that is flexible but names no length starts from nothing and lives on its
        // share of the spare room.
        if (element->flexible > 0)
            return 0;
    }
    if (const auto* group = EnabledOn<LayoutGroup>(object))
        return group->ContentLength(rectangle, axis);
    if (const auto* text = EnabledOn<Text>(object))
        return text->PreferredSize()[axis];
    return rectangle.Size()[axis];
}

// Layouts measure from the top left: to the right, and down.

float StartOf(const LayoutGroup& group, int axis, float spareRoom)
{
    // An alignment of 1 is the top, hence the reversal for heights. With a top padding of 10, 40
    // to spare and an alignment of 0.5, the children start 30 down. Negative spare room moves the
    // start the other way, so children that are too long stick out according to the alignment.
    return axis == 0 ? group.padding.left + spareRoom * group.alignment.x
                     : group.padding.top + spareRoom * (1 - group.alignment.y);
}

// Changes one axis and keeps the other as it was, so the pass over widths and the one over heights
// do not undo each other.
void PlaceAlong(RectTransform& item, int axis, float start, float length)
{
    Vec2 position = item.AnchoredPosition();
    Vec2 size = item.Size();
    const Vec2 pivot = item.Pivot();
    // The position is that of the pivot, and y points up. With a start of 10, a length of 40 and a
    // centred pivot, x becomes 30 and y becomes -30.
    position[axis] = axis == 0 ? start + length * pivot.x : -start - length * (1 - pivot.y);
    size[axis] = length;
    item.Place(Anchor::TopLeft, position, size, pivot);
}

float LengthOfRun(int count, float length, float spacing)
{
    // Three cells of 100 with a spacing of 10 take 320, as no gap follows the last. Without the
    // test, an empty run would come out as minus one spacing.
    return count == 0 ? 0 : static_cast<float>(count) * (length + spacing) - spacing;
}

} // namespace

void LayoutController::Rebuild(Object& root)
{
    ArrangeTree(root, Horizontal);
    ArrangeTree(root, Vertical);
}

void LayoutController::SettleScreen()
{
    auto& entries = PerRun<ScreenLayouts>().entries;
    // Entries whose object is gone or inactive leave the list here, before the loops dereference
    // them; OnEnabled is what enters one again.
    std::erase_if(entries, [](const auto& entry) { return !entry.object || !entry.object->IsActive(); });
    for (const int axis : {Horizontal, Vertical}) {
        // By index, as a controller that is enabled on the way inserts itself into this same
        // vector.
        for (std::size_t i = 0; i < entries.size(); ++i)
            ArrangeObject(*entries[i].object, axis);
    }
}

void LayoutController::OnEnabled()
{
    Canvas* canvas = Owner().GetInParents<Canvas>();
    auto& entries = PerRun<ScreenLayouts>().entries;
    // An object with both a fitter and a group is listed once, since ArrangeObject looks up both.
    const bool isListed = std::ranges::any_of(entries, [&](const auto& entry) { return entry.object == &Owner(); });
    if (isListed || (canvas && canvas->Root().space == CanvasSpace::World))
        return;
    int depth = 0;
    for (const Object* above = Owner().Parent(); above; above = above->Parent())
        ++depth;
    // `upper_bound` puts the object behind the others of its depth, which keeps parents ahead of
    // children without sorting anew.
    entries.insert(std::ranges::upper_bound(entries, depth, {}, &ScreenLayouts::Entry::depth), {Owner(), depth});
}

void LayoutController::ArrangeObject(Object& object, int axis)
{
    auto* own = object.Get<RectTransform>();
    // The fitter goes first, so that the group divides the size it has just set.
    LayoutController* const inOrder[] = {EnabledOn<SizeFitter>(object), EnabledOn<LayoutGroup>(object)};
    for (LayoutController* controller : inOrder) {
        if (own && controller)
            controller->Arrange(*own, axis);
    }
}

void LayoutController::ArrangeTree(Object& object, int axis)
{
    ArrangeObject(object, axis);
    for (std::size_t i = 0; i < object.Children().size(); ++i) {
        if (Object* child = object.Children()[i]; child->IsActiveSelf())
            ArrangeTree(*child, axis);
    }
}

float ListLayout::LengthOf(const RectTransform& child, int axis) const
{
    // Each axis has its own switch: `controlLength` along the list, `stretchAcross` over it.
    const bool isControlled = axis == MainAxis() ? controlLength : stretchAcross;
    return isControlled ? PreferredLength(child, axis) : child.Size()[axis];
}

float ListLayout::ContentLength(const RectTransform& own, int axis) const
{
    float length = 0;
    // Zero until the first item has been counted, so spacing goes only between items: three of 50
    // with a spacing of 10 make 170.
    float gap = 0;
    ForEachItem(own, [&](const RectTransform& item, const LayoutElement*) {
        length = axis == MainAxis() ? length + gap + LengthOf(item, axis) : std::max(length, LengthOf(item, axis));
        gap = spacing;
    });
    return length + padding.Total()[axis];
}

void ListLayout::Arrange(RectTransform& own, int axis)
{
    // Across the list each child is placed by itself. A stretched one fills the room, which leaves
    // nothing for the alignment to share out.
    if (axis != MainAxis()) {
        const float room = own.Size()[axis] - padding.Total()[axis];
        ForEachItem(own, [&](RectTransform& item, const LayoutElement*) {
            const float breadth = stretchAcross ? room : item.Size()[axis];
            PlaceAlong(item, axis, StartOf(*this, axis, room - breadth), breadth);
        });
        return;
    }

    // Negative when the children need more than there is; they then keep their lengths and
    // overflow.
    const float spare = own.Size()[axis] - ContentLength(own, axis);
    // Stays 0 unless the list controls lengths and has room left. The tests for `shares > 0` below
    // rely on this, and also keep the division from meeting a zero.
    float shares = 0;
    if (controlLength && spare > 0)
        ForEachItem(own,
                    [&](RectTransform&, const LayoutElement* element) { shares += element ? element->flexible : 0; });

    // Flexible children use up the spare room, so the list then starts right at the padding.
    float start = StartOf(*this, axis, shares > 0 ? 0 : spare);
    ForEachItem(own, [&](RectTransform& item, const LayoutElement* element) {
        // With 90 to spare and flexible values of 1 and 2, the children gain 30 and 60.
        const float length = LengthOf(item, axis) + (element && shares > 0 ? spare * element->flexible / shares : 0);
        PlaceAlong(item, axis, start, length);
        start += length + spacing;
    });
}

int GridLayout::ColumnsIn(const RectTransform& own) const
{
    if (columns > 0)
        return columns;
    // One spacing is added because the last column needs none after it: a width of 320 with cells
    // of 100 and a spacing of 10 gives 330 / 110, so 3 columns. The small addition below keeps
    // rounding from losing a column that just fits, and the minimum of 1 keeps the callers from
    // dividing by zero.
    const float room = own.Size().x - padding.Total().x + spacing.x;
    return std::max(FloorToInt(room / (cellSize.x + spacing.x) + 1e-3f), 1);
}

float GridLayout::ContentLength(const RectTransform& own, int axis) const
{
    const int count = CountItems(own);
    const int perRow = ColumnsIn(own);
    // Seven children in three columns are three cells wide and three high. The height needs the
    // number of columns, which may come from the width, so widths must be settled by then.
    const int cells = axis == Horizontal ? std::min(count, perRow) : CeilToInt(static_cast<double>(count) / perRow);
    return LengthOfRun(cells, cellSize[axis], spacing[axis]) + padding.Total()[axis];
}

void GridLayout::Arrange(RectTransform& own, int axis)
{
    const int perRow = ColumnsIn(own);
    const float start = StartOf(*this, axis, own.Size()[axis] - ContentLength(own, axis));
    int index = 0;
    ForEachItem(own, [&](RectTransform& item, const LayoutElement*) {
        // Child 4 of a grid with three columns lands in column 1 of row 1, both counted from 0.
        const int cell = axis == Horizontal ? index % perRow : index / perRow;
        PlaceAlong(item, axis, start + static_cast<float>(cell) * (cellSize[axis] + spacing[axis]), cellSize[axis]);
        ++index;
    });
}

void SizeFitter::Arrange(RectTransform& own, int axis)
{
    if (!(axis == Horizontal ? fitWidth : fitHeight))
        return;
    Vec2 size = own.Size();
    // An enabled LayoutElement on the same object is asked before its group or text. With none of
    // them the present size comes back, and nothing changes.
    size[axis] = PreferredLength(own, axis);
    // Compared first, so that a settled layout does not set its size again in every frame.
    if (size != own.Size())
        own.SetSize(size);
}
