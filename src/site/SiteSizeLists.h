#pragma once

#include "site/SiteConstructorView.h"

#include <QStringList>

// The fixed entries of the constructor's size lists, and the text each list shows before
// the design is read. A size reaches the page only as one of these entries.
namespace SiteSizeLists {

const QStringList &entries(SiteSizeList list);
QString firstText(SiteSizeList list);
bool isEntry(SiteSizeList list, const QString &text);

} // namespace SiteSizeLists
