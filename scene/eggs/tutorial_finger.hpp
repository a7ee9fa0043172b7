#pragma once

#include "services/ui/widgets.hpp"

/// A finger that is drawn over the windows and over whatever stands next to its target.
inline Object& AddTutorialFinger(Object& target, UI::Pointing pointing)
{
    Object& finger = UI::AddFinger(target, "Finger", pointing);
    finger.Add<Canvas>().sortOrder = 15;
    return finger;
}
