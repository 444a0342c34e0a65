#pragma once

#include <array>

class QLabel;
class QWidget;

// The banner's three pictures (Image1, indices 0 to 2), stacked at one place of the main
// window and hidden until the banner shows one. A missing picture leaves its place empty.
std::array<QLabel *, 3> createBannerPictures(QWidget *window);
