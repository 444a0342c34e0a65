#include "FaceButton.h"

#include <QColor>

FaceButton::FaceButton(const QString &caption, std::uint32_t face, QWidget *parent)
    : QPushButton(caption, parent)
{
    setFocusPolicy(Qt::TabFocus);
    setFace(face);
}

// A raised face in the given colour: a light edge above and left, a dark one below and right.
void FaceButton::setFace(std::uint32_t face)
{
    // A style sheet set again is parsed and the button polished again, for nothing.
    if (face == m_face && !styleSheet().isEmpty())
        return;
    m_face = face;
    const QColor colour(QRgb(face & 0xFFFFFFu));
    setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: black; border: 2px outset %2;"
                                 " border-right-color: %3; border-bottom-color: %3; padding: 0; }"
                                 "QPushButton:pressed { border-style: inset; border-color: %3; }")
                      .arg(colour.name(), colour.lighter(130).name(), colour.darker(160).name()));
}
