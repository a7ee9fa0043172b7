#pragma once

#include "engine/core/component.hpp"

#include <vector>

/// Lays the notices at the top of the screen one under another, in the order of its children, so that all that are up
/// at once can be read. Only active children take room, each as tall as its rectangle. A child hangs from the stack's
/// top edge (make it with `UI::At(Anchor::Top, {}, size)`) and the stack owns its height there, so what animates goes
/// inside it. A notice that comes up takes its place at once; the others glide to make room or to close a gap. Runs on
/// real time, as the notices do.
class NoticeStack : public Component {
public:
    /// Canvas units between two notices.
    float spacing = 14;
    /// Seconds in which a gliding notice covers two thirds of its way.
    float glideTime = 0.09f;

private:
    void LateTick() override;

    /// The children that were up at the last frame, which glide; the others jump. Kept to spare an allocation a frame.
    std::vector<const Object*> wereUp;
    std::vector<const Object*> up;
};
