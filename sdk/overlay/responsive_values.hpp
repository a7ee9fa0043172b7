/*
 * Derives each metric in a default member initializer. These run in order of declaration, so a
 * member may use only those above it.
 */
#pragma once

#include "engine/ui/rect_transform.hpp"

#include <algorithm>
#include <cmath>

/// The overlay's layout metrics for one screen size, in pixels. Give it the size; the rest follows.
struct ResponsiveValues {
    static constexpr float referenceWidth = 1080;
    static constexpr float referenceHeight = 1920;

    float screenWidth = 0;
    float screenHeight = 0;
    float screenCenterX = screenWidth / 2;
    float screenCenterY = screenHeight / 2;
    // The smaller ratio makes the layout fit both ways: 1920 by 1080 gives 0.5625, from the
    // height.
    float scaleRatio = std::min(screenWidth / referenceWidth, screenHeight / referenceHeight);
    int defaultPadding = ToInt(scaleRatio * 25);
    Padding defaultPaddingRect = {.left = static_cast<float>(defaultPadding),
                                  .right = static_cast<float>(defaultPadding),
                                  .bottom = static_cast<float>(defaultPadding)};
    // Rounded up, so a tiny positive scale still gives 1; at 0.5625, 30.9 becomes 31.
    int defaultFontSize = CeilToInt(scaleRatio * 55);
    int headerFontSize = CeilToInt(scaleRatio * 75);
    float baseWidth = scaleRatio * 800;
    float halfBaseWidth = baseWidth / 2;
    float baseHeight = scaleRatio * 200;
    float baseLeft = screenCenterX - halfBaseWidth;
    float baseSpacing = scaleRatio * 50;
};
