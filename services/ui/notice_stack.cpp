/*
 * Walks the active children from the top down each frame, adding up their heights to find each
 * one's place, and remembers which were up for the next frame.
 */
#include "services/ui/notice_stack.hpp"

#include "engine/core/time.hpp"
#include "engine/ui/rect_transform.hpp"

#include <algorithm>
#include <cmath>

namespace {

/// Canvas units: nearer than this, a glide is over.
constexpr float Settled = 0.5f;

} // namespace

void NoticeStack::LateTick()
{
    // The share of the remaining way to cover this frame, whatever the frame rate: after
    // `glideTime` seconds it adds up to 63%. The minimum avoids dividing by zero.
    const float follow = 1 - std::exp(-Time::RealDelta() / std::max(glideTime, 1e-3f));
    up.clear();
    float top = 0;
    for (Object* child : Owner().Children()) {
        RectTransform* rect = child->IsActiveSelf() ? child->Get<RectTransform>() : nullptr;
        if (!rect)
            continue;
        const float height = rect->Size().y;
        const Vec2 at = rect->AnchoredPosition();
        // Down is negative. With 114 units taken, a height of 100 and a pivot in the middle, this
        // is -164.
        const float wanted = -top - height * (1 - rect->Pivot().y);
        const bool glides = std::ranges::find(wereUp, child) != wereUp.end() && std::abs(wanted - at.y) > Settled;
        rect->SetAnchoredPosition({at.x, glides ? at.y + (wanted - at.y) * follow : wanted});
        up.push_back(child);
        top += height + spacing;
    }
    std::swap(up, wereUp);
}
