// Colours as the window stores them (0x00BBGGRR) and the fixed colours of play.
#pragma once

#include <array>
#include <cstdint>

using Colour = std::uint32_t;  // 0x00BBGGRR: red is the low byte

namespace colour {

inline constexpr Colour kBlank = 0x00C0C0C0;         // a board cell without colour
inline constexpr Colour kBlockBar = 0x00FFC0C0;      // the eight bars around the blocks
inline constexpr Colour kSelectedAtStart = 0x0000C000;  // matches no palette slot
// The background of a picture box that nobody has coloured yet (the toolkit's
// button face); it is none of the colours above, so it never reads as blank.
inline constexpr Colour kBoxDefault = 0x00F0F0F0;

// Palette slot c - 1 shows colour number c.
inline constexpr std::array<Colour, 9> kPalette = {
    0x000000FF,  // 1 red
    0x00FF0000,  // 2 blue
    0x0000FFFF,  // 3 yellow
    0x00008000,  // 4 green
    0x00FFFF00,  // 5 cyan
    0x00000080,  // 6 maroon
    0x0000FF00,  // 7 lime
    0x00FF80FF,  // 8 pink
    0x000080FF,  // 9 orange
};

constexpr std::uint8_t red(Colour c) { return c & 0xFF; }
constexpr std::uint8_t green(Colour c) { return (c >> 8) & 0xFF; }
constexpr std::uint8_t blue(Colour c) { return (c >> 16) & 0xFF; }

}  // namespace colour
