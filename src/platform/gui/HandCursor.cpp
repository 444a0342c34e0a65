#include "HandCursor.h"

#include <QPixmap>

QCursor handCursor()
{
    // The fingertip is the hot spot.
    const QPixmap picture(QStringLiteral(":/images/hand-cursor.png"));
    if (picture.isNull())
        return QCursor(Qt::PointingHandCursor);
    return QCursor(picture, 13, 5);
}
