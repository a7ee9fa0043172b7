/*
 * Stacks turning yellow rays on a still glow and returns the billboard that holds both, so a
 * caller can move or scale them together.
 */
#include "scene/halo.hpp"

#include "services/effects/small_effects.hpp"
#include "services/ui/signs.hpp"

Object& AddHalo(Object& parent, Vec3 position)
{
    Object& sheet = UI::AddBillboard(parent, "Halo", position, Vec2(340));
    UI::AddIcon(sheet, "Glow", UI::Fill(), Sprite("glow"));
    Image& rays = UI::AddIcon(sheet, "Rays", UI::Fill(), Sprite("rays"));
    rays.color = Palette::Yellow;
    rays.Owner().Add<GlowRotator>().rotationSpeed = 90;
    return sheet;
}
