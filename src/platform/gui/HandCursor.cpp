#include "HandCursor.h"

#include <QPixmap>

QCursor handCursor()
{
    // Made once: every swatch and banner picture wears it, and reading the picture each
    // time costs more than the control it goes on. Kept to the end of the process, after
    // the application object, which a cursor's picture must not outlive.
    static const QCursor *const hand = [] {
        // The fingertip is the hot spot.
        const QPixmap picture(QStringLiteral(":/images/hand-cursor.png"));
        return picture.isNull() ? new QCursor(Qt::PointingHandCursor) : new QCursor(picture, 13, 5);
    }();
    return *hand;
}
