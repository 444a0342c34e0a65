/*
 * Maps an absolute path to a file URL and any other text to a tolerantly parsed URL.
 */
#include "LinkAddress.h"

#include <QDir>

QUrl linkAddress(const QString &text)
{
    return QDir::isAbsolutePath(text) ? QUrl::fromLocalFile(text) : QUrl(text, QUrl::TolerantMode);
}
