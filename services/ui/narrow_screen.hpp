#pragma once

#include "engine/core/component.hpp"
#include "services/ui/widgets.hpp"

#include <optional>
#include <utility>
#include <vector>

/// Lays its rectangle out in another place while the screen canvas is narrower than `narrowerThan` units, as at 4:3,
/// where what stands side by side on a wide screen has no room to. Make it with `UI::OnNarrowScreen`.
class NarrowScreenPlacement : public Component {
public:
    float narrowerThan = 0;
    UI::Placement narrow;
    /// Places for still narrower screens, each while the screen is narrower than its width: the narrowest that the
    /// screen is narrower than holds.
    std::vector<std::pair<float, UI::Placement>> narrower;
    /// Where it is instead on a narrow screen played by touch, where the joystick and the jump button take the bottom
    /// corners, and its scale there, for a part that carries no text.
    std::optional<UI::Placement> byTouch;
    float touchScale = 1;
    /// Where it is otherwise: where it was built.
    UI::Placement wide;

private:
    void Begin() override;
    void Fit();

    /// Which place holds: 0 where it was built, 1 `narrow`, and so on down `narrower`.
    std::optional<std::size_t> step;
};
