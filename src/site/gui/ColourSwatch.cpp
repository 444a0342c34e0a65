/*
 * Paints a colour number as a filled box with a border. It turns a press and release of the left
 * button inside the box into one clicked signal.
 */
#include "ColourSwatch.h"

#include "HandCursor.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

QColor colourOfNumber(std::int32_t colour)
{
    // A negative number has its top bit set and names a system colour, which is shown as the
    // application's button colour.
    if (colour < 0)
        return QApplication::palette().color(QPalette::Button);
    const auto bits = static_cast<std::uint32_t>(colour);
    // Red is the lowest byte, so 0x0080FF shows as red 255, green 128 and blue 0.
    return QColor(int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF));
}

} // namespace

ColourSwatch::ColourSwatch(QWidget *parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    // The box is painted with the palette's Window colour, which setColour sets.
    setAutoFillBackground(true);
    setCursor(handCursor());
    setColour(kButtonFace);
}

void ColourSwatch::setColour(std::int32_t colour)
{
    m_colour = colour;
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colourOfNumber(colour));
    colours.setColor(QPalette::WindowText, Qt::black); // the border
    setPalette(colours);
}

QColor ColourSwatch::shownColour() const
{
    return palette().color(QPalette::Window);
}

void ColourSwatch::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

// A click is a press and a release of the left button over the box.
void ColourSwatch::mouseReleaseEvent(QMouseEvent *event)
{
    // No click is reported for a press that started elsewhere, for a different button, or for a
    // release moved outside the box.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}
