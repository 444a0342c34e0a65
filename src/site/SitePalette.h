#pragma once

#include <cstdint>

// The constructor's colour palette: 47 cells, top to bottom, greys, reds, oranges,
// yellows, greens, cyans, blues and magentas from light to dark.
namespace SitePalette {

constexpr int cellCount = 47;

// The colour number of a cell (red in the lowest byte); black outside 0..46.
std::int32_t colour(int cell);

} // namespace SitePalette
