#pragma once

#include "SiteControls.h"

#include <QString>

class QWidget;

// Lays out the tab row and the eight option panes of the constructor window. A pane's
// headings, captions, text boxes, lists and swatches, filled with their first texts, are
// made when it is first needed: the first pane's at once, as the tab "Название" is
// selected and its pane the visible one; any other before it is first shown.
namespace SitePanes {

inline constexpr std::uint32_t kSelectedTab = 0xFFE0C0;
inline constexpr std::uint32_t kOtherTab = 0xFFFFC0;
inline constexpr std::uint32_t kMarkedSelector = 0x00C000;
inline constexpr std::uint32_t kOtherSelector = 0xC0FFC0;

inline constexpr int kPaneCount = 8;

// The tab row, the eight panes and the first pane's controls; the tabs and the first
// pane shown, the other panes hidden, also on a window already on the screen.
SiteControls build(QWidget *window);
// Makes a pane's controls once; whether it made them now.
bool buildPane(SiteControls &controls, int pane);

// What a text box holds before the program puts anything in, whether made or not.
QString firstText(SiteTextBox box);

} // namespace SitePanes
