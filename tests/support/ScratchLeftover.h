#pragma once

#include <QString>

// What a writer killed in the middle leaves: a scratch folder in `parent` holding the
// file `inside` (when not empty), made by a child process that ends without cleaning
// up, so its hold ends as a kill ends it. Returns the folder's path (empty on failure).
QString leaveKilledWritersFolder(const QString &parent, const QString &inside = QStringLiteral("partly-written"));
