#include "DesktopLinkOpener.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

void DesktopLinkOpener::shellOpen(const QString &text)
{
    const QUrl url = QDir::isAbsolutePath(text) ? QUrl::fromLocalFile(text) : QUrl(text, QUrl::TolerantMode);
    // Whether anything could open it is not our business: nothing is reported.
    QDesktopServices::openUrl(url);
}
