#include "ExecutableFile.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace ExecutableFile {

QString path()
{
    return QCoreApplication::applicationFilePath();
}

QString folder()
{
    return QCoreApplication::applicationDirPath();
}

// Only ".exe" counts as an extension: elsewhere executables have none, and a dot in
// a name such as "lariton-5.0" is part of the name.
QString suffix()
{
    const QString name = QFileInfo(path()).fileName();
    return name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive) ? name.right(4) : QString();
}

QString baseName()
{
    const QString name = QFileInfo(path()).fileName();
    return name.left(name.size() - suffix().size());
}

} // namespace ExecutableFile
