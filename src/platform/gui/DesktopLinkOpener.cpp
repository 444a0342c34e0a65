#include "DesktopLinkOpener.h"

#include "LinkAddress.h"

#include <QDesktopServices>

void DesktopLinkOpener::shellOpen(const QString &text)
{
    // Whether anything could open it is not our business: nothing is reported.
    QDesktopServices::openUrl(linkAddress(text));
}
