#pragma once

#include "engine/ui/immediate.hpp"

/// The look of one kind of overlay element. Font size and padding follow the screen, so they are not authored.
struct ElementStyle {
    Immediate::Style style;

    static ElementStyle Read(const Data& data);
};
