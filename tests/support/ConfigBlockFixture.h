#pragma once

#include "ConfigBlockFile.h"
#include "SettingsTables.h"

#include <QFile>
#include <QString>

// Writes `settings` as MyLinkNew into the file at `path`, as a rebranding would.
inline WriteBlockResult writeBlockInto(const QString &path, const ProjectSettings &settings)
{
    SettingsTables tables;
    tables.MyLinkNew = settings;
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite))
        qFatal("cannot open fixture %s", qPrintable(path));
    return writeConfigBlock(tables, f);
}
