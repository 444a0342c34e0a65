/*
 * Holds the palette's colours as 0xRRGGBB and hands out each cell as a colour number with red in
 * the lowest byte, the form the swatches take. Only colour() reads the table.
 */
#include "SitePalette.h"

#include <array>

namespace {

// Written as 0xRRGGBB so the table reads like the colours it holds.
constexpr std::array<std::uint32_t, SitePalette::cellCount> kCells = {
    // greys
    0xFFFFFF,
    0xE0E0E0,
    0xC0C0C0,
    0x808080,
    0x404040,
    0x000000,
    // reds
    0xFFC0C0,
    0xFF8080,
    0xFF0000,
    0xC00000,
    0x800000,
    0x400000,
    // oranges
    0xFFE0C0,
    0xFFC080,
    0xFF8000,
    0xC04000,
    0x804000,
    // yellows
    0xFFFFC0,
    0xFFFF80,
    0xFFFF00,
    0xC0C000,
    0x808000,
    0x404000,
    // greens
    0xC0FFC0,
    0x80FF80,
    0x00FF00,
    0x00C000,
    0x008000,
    0x004000,
    // cyans
    0xC0FFFF,
    0x80FFFF,
    0x00FFFF,
    0x00C0C0,
    0x008080,
    0x004040,
    // blues
    0xC0C0FF,
    0x8080FF,
    0x0000FF,
    0x0000C0,
    0x000080,
    0x000040,
    // magentas
    0xFFC0FF,
    0xFF80FF,
    0xFF00FF,
    0xC000C0,
    0x800080,
    0x400040,
};

} // namespace

namespace SitePalette {

std::int32_t colour(int cell)
{
    // A cell outside 0..46 gives 0, the same number the black cell gives.
    if (cell < 0 || cell >= cellCount)
        return 0;
    const std::uint32_t rgb = kCells[static_cast<std::size_t>(cell)];
    // The byte order is reversed. Orange 0xFF8000 splits into red 0xFF, green 0x80 and blue 0x00,
    // and comes out as 0x0080FF.
    const std::uint32_t red = rgb >> 16, green = (rgb >> 8) & 0xFF, blue = rgb & 0xFF;
    return static_cast<std::int32_t>(red | (green << 8) | (blue << 16));
}

} // namespace SitePalette
