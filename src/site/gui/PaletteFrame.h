#pragma once

#include <QFrame>

#include <array>

class ColourSwatch;

// Frame1, the palette: the 47 colour cells (Label1(7) to Label1(53)) of SitePalette,
// stacked top to bottom. A click on a cell is reported by its number, 0 to 46.
class PaletteFrame final : public QFrame {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PaletteFrame)

public:
    static constexpr int kCells = 47;

    explicit PaletteFrame(QWidget *parent);

    ColourSwatch *cell(int cell) const;

signals:
    void cellClicked(int cell);

private:
    std::array<ColourSwatch *, kCells> m_cells{};
};
