#include "services/interaction/backpack_keys.hpp"

#include "engine/core/per_run.hpp"
#include "engine/core/time.hpp"
#include "engine/platform/input.hpp"
#include "services/ui/menu_window.hpp"
#include "services/ui/windows.hpp"

namespace {

/// Whether a backpack was open when the first of them asked, in the frame of the press.
struct FirstLook {
    std::int64_t frame = -1;
    bool anyOpen = false;
};

} // namespace

bool WasBackpackToggled(bool isOpen)
{
    if (Input::WasPressed(Key::Escape))
        return isOpen && MenuWindow::EscapeReachesMenus();
    if (!Input::WasPressed(Key::I) && !Input::WasPressed(Key::Tab))
        return false;
    FirstLook& look = PerRun<FirstLook>();
    if (look.frame != Time::Frame())
        look = {Time::Frame(), isOpen || MenuWindow::AnyOpen(UI::BackpacksGroup)};
    return isOpen == look.anyOpen;
}
