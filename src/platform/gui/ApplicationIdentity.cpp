#include "ApplicationIdentity.h"

#include <QApplication>

namespace ApplicationIdentity {

QIcon icon()
{
    QIcon icon;
    for (const int size : {48, 64, 128})
        icon.addFile(QStringLiteral(":/icons/lariton-%1.png").arg(size), QSize(size, size));
    return icon;
}

void apply()
{
    // The class name of the windows; without it Qt takes the executable's file name,
    // which differs for a renamed copy.
    QCoreApplication::setApplicationName(kName);
    QGuiApplication::setDesktopFileName(kDesktopEntry);
    QApplication::setWindowIcon(icon());
}

} // namespace ApplicationIdentity
