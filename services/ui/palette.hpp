#pragma once

#include "engine/core/color.hpp"

/// The colours of the interface.
namespace Palette {

/// Outlines, and text on a light ground.
inline constexpr Color Ink = Color::Hex(0x1D1A38);
inline constexpr Color Window = Color::Hex(0x3D4FA8);
/// The sunken area of a window that holds a list.
inline constexpr Color Well = Color::Hex(0x1D1A38, 0.4f);
/// A row or a card inside a window.
inline constexpr Color Card = Color::Hex(0x5F77DB);
inline constexpr Color Slot = Color::Hex(0x8FA5F0);
/// Behind text that lies over the world.
inline constexpr Color Shade = Color::Hex(0x1D1A38, 0.62f);

/// Buy, confirm.
inline constexpr Color Green = Color::Hex(0x55D33F);
/// Close, sell, danger.
inline constexpr Color Red = Color::Hex(0xF5484D);
/// Ads and bonuses; what is selected.
inline constexpr Color Yellow = Color::Hex(0xFFC928);
inline constexpr Color Orange = Color::Hex(0xFF9326);
inline constexpr Color Blue = Color::Hex(0x35ADFF);
inline constexpr Color Purple = Color::Hex(0xAA63F7);
inline constexpr Color Pink = Color::Hex(0xFF70B8);
inline constexpr Color Grey = Color::Hex(0x9AA3C2);

inline constexpr Color CashText = Color::Hex(0x8CFF5E);
inline constexpr Color SpeedText = Color::Hex(0x7FE3FF);
inline constexpr Color QuietText = Color::Hex(0xD3DCFF);

} // namespace Palette
