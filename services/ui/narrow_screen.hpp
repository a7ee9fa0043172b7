#pragma once

#include "engine/core/component.hpp"
#include "services/ui/widgets.hpp"

#include <optional>

/// Lays its rectangle out in another place while the screen canvas is narrower than `narrowerThan` units, as at 4:3,
/// where what stands side by side on a wide screen has no room to. Make it with `UI::OnNarrowScreen`.
class NarrowScreenPlacement : public Component {
public:
    float narrowerThan = 0;
    UI::Placement narrow;
    /// Where it is instead on a narrow screen played by touch, where the joystick and the jump button take the bottom
    /// corners, and its scale there, for a part that carries no text.
    std::optional<UI::Placement> byTouch;
    float touchScale = 1;
    /// Where it is otherwise: where it was built.
    UI::Placement wide;

private:
    void Begin() override;
    void Fit();

    std::optional<bool> isNarrow;
};
