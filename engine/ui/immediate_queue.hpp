#pragma once

#include "engine/ui/immediate.hpp"
#include "engine/ui/text_layout.hpp"

#include <map>
#include <string>

class Painter;

/// What has been asked of `Immediate` in this frame, and the presses that its buttons answer to.
class ImmediateQueue {
public:
    static ImmediateQueue& Get();

    void BeginFrame();
    void Add(const Immediate::Area& area, std::string_view text, const Immediate::Style& style, float degrees = 0);
    bool WasClicked(const Immediate::Area& area) const;
    void Paint(Painter& painter);

private:
    struct Item {
        Rect rect;
        std::string text;
        Immediate::Style style;
        float degrees = 0;
    };

    struct Click {
        Vec2 down;
        Vec2 up;
    };

    void Track(int pointerId, Vec2 position, bool began, bool ended);

    std::vector<Item> items;
    /// By pointer id.
    std::map<int, Vec2> pressPositions;
    std::vector<Click> clicks;
    TextLayout layout;
};
