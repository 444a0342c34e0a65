#pragma once

#include <QFrame>

#include <cstdint>

// A box filled with the colour it stands for, with a thin border: the constructor's
// colour swatches (Label3) and the palette's cells. It holds a colour number as the
// original controls do (red in the lowest byte); a system colour (top bit set) shows as
// the face colour of buttons. A click on it is reported; the pointer over it is the
// program's pointing hand.
class ColourSwatch final : public QFrame {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ColourSwatch)

public:
    // Before any colour is put in: the default label colour, the button-face system colour.
    static constexpr std::int32_t kButtonFace = static_cast<std::int32_t>(0x8000000F);

    explicit ColourSwatch(QWidget *parent = nullptr);

    void setColour(std::int32_t colour);
    std::int32_t colour() const { return m_colour; }
    // What the box is filled with.
    QColor shownColour() const;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::int32_t m_colour = kButtonFace;
    bool m_pressed = false;
};
