#pragma once

#include <QRect>

// The windows are laid out in twips; 15 twips make one logical pixel, which Qt scales
// on screens of higher density.
namespace Twips {

constexpr int toPixels(int twips)
{
    return (twips + 7) / 15;
}

constexpr QRect rect(int left, int top, int width, int height)
{
    return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
}

} // namespace Twips
