#pragma once

#include <QString>
#include <QStringList>

// What this process is, decided from its own file name and command line only:
// the three processes of a rebranding never talk to each other.
enum class StartRole {
    Normal,
    TempCopy,           // name begins with "_": finish the rebranding and end
    RebrandedFirstStart // command line exactly "CVT": remove the temporary copy, report, start
};

// `arguments` excludes the program itself.
StartRole decideStartRole(const QString &executableBaseName, const QStringList &arguments);
