/*
 * Writes minutes and two-digit seconds: 247 becomes 4:07, from 247 / 60 and 247 % 60.
 */
#include "player/speed/countdown_label.hpp"

#include "engine/ui/text.hpp"

#include <fmt/core.h>

void CountdownLabel::Show(Text* label, int seconds)
{
    if (label && std::exchange(shownSeconds, seconds) != seconds)
        label->text = fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}
