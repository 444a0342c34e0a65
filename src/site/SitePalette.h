#pragma once

#include <cstdint>

// The constructor's colour palette: 47 cells stacked from top to bottom.
namespace SitePalette {

constexpr int cellCount = 47;

// The colour number of a cell (red in the lowest byte); 0 for a cell that does not exist.
std::int32_t colour(int cell);

} // namespace SitePalette
