#pragma once

#include "SiteControls.h"

class QWidget;

// Lays out the tab row and the eight option panes of the constructor window with their
// headings, captions, text boxes, lists and swatches, filled with their first texts.
// The tab "Название" is selected and its pane the visible one.
namespace SitePanes {

inline constexpr std::uint32_t kSelectedTab = 0xFFE0C0;
inline constexpr std::uint32_t kOtherTab = 0xFFFFC0;
inline constexpr std::uint32_t kMarkedSelector = 0x00C000;
inline constexpr std::uint32_t kOtherSelector = 0xC0FFC0;

SiteControls build(QWidget *window);

} // namespace SitePanes
