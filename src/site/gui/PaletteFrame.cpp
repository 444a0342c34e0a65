/*
 * Fills a frame with one swatch per palette cell, stacked from top to bottom, and reports a click
 * on a cell by its 0-based index.
 */
#include "PaletteFrame.h"

#include "SitePalette.h"
#include "ColourSwatch.h"

// The frame's cell count and the palette's must agree, or the build stops here.
static_assert(PaletteFrame::kCells == SitePalette::cellCount);

namespace {

constexpr int kFirstCellNumber = 7; // Label1(7) is the top cell
constexpr int kCellWidth = 49;
constexpr int kCellHeight = 9;
// With a pitch of 8 and a height of 9, the last cell starts at 46 × 8 = 368 and ends at 377, the
// frame's height.
constexpr int kCellPitch = 8; // the cells' borders overlap by one pixel

} // namespace

PaletteFrame::PaletteFrame(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("Frame1"));
    setGeometry(0, 0, 49, 377);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(255, 255, 192));
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);

    for (int i = 0; i < kCells; ++i) {
        auto *swatch = new ColourSwatch(this);
        swatch->setObjectName(QStringLiteral("Label1_%1").arg(kFirstCellNumber + i));
        swatch->setGeometry(0, i * kCellPitch, kCellWidth, kCellHeight);
        swatch->setColour(SitePalette::colour(i));
        // Each lambda captures its own i, so a click on Label1_20 reports cell 13.
        connect(swatch, &ColourSwatch::clicked, this, [this, i] { emit cellClicked(i); });
        m_cells[static_cast<std::size_t>(i)] = swatch;
    }
}

ColourSwatch *PaletteFrame::cell(int cell) const
{
    // A number out of range gives null.
    return cell >= 0 && cell < kCells ? m_cells[static_cast<std::size_t>(cell)] : nullptr;
}
