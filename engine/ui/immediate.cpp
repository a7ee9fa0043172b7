/*
 * Queues boxes and pictures to be painted later in the frame. A button is a box plus a question to
 * the queue about this frame's clicks.
 */
#include "engine/ui/immediate.hpp"

#include "engine/ui/immediate_queue.hpp"

namespace Immediate {

void Box(const Area& area, std::string_view text, const Style& style)
{
    ImmediateQueue::Get().Add(area, text, style);
}

bool Button(const Area& area, std::string_view text, const Style& style)
{
    Box(area, text, style);
    return ImmediateQueue::Get().WasClicked(area);
}

void Picture(const Area& area, const Sprite& sprite, float degrees)
{
    Style style;
    // The default background is clear, and the queue skips the sprite of such an item.
    style.background = Colors::White;
    style.sprite = sprite;
    ImmediateQueue::Get().Add(area, {}, style, degrees);
}

} // namespace Immediate
