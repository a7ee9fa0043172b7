#pragma once

#include "engine/core/component.hpp"

#include <vector>

/// Switches between the trail effects of a character, the player or a rival. An index means the same on all of them.
class PlayerTrailVisuals : public Component {
public:
    /// Entries may be empty.
    std::vector<Ref<Object>> _trailVisuals;

    int VisualCount() const { return static_cast<int>(_trailVisuals.size()); }
    /// An index that names no effect hides them all.
    void ShowVisual(int visualIndex);
    void HideAll() { ShowVisual(-1); }
};
