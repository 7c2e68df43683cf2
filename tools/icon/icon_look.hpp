#pragma once

#include <cstdint>

namespace twig {

// What the icon's raster and its SVG both draw: light lines on a dark rounded square.
inline constexpr double kIconCornerRadius = 0.18;  // of the side
inline constexpr std::uint8_t kIconBackground = 0x18;
inline constexpr std::uint8_t kIconInk = 0xF2;

}  // namespace twig
