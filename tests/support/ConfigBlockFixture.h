#pragma once

#include "ConfigBlockFile.h"
#include "TestSettings.h"

#include <QFile>
#include <QString>

// Writes `settings` as a block into the file at `path`, as a rebranding would.
inline std::optional<Failure> writeBlockInto(const QString &path, const ProjectSettings &settings)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite))
        qFatal("cannot open fixture %s", qPrintable(path));
    return writeSettingsBlock(f, storable(settings));
}
