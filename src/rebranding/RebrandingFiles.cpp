#include "RebrandingFiles.h"

#include "ExecutableFile.h"

#include <QDir>

RebrandingFiles RebrandingFiles::around(const QString &folder, const QString &baseName, const QString &suffix)
{
    const QString mainName = baseName.startsWith(QLatin1Char('_')) ? baseName.mid(1) : baseName;
    const QDir dir(folder);
    return {dir.filePath(mainName + suffix), dir.filePath(QLatin1Char('_') + mainName + suffix)};
}

RebrandingFiles RebrandingFiles::ofRunningProgram()
{
    return around(ExecutableFile::folder(), ExecutableFile::baseName(), ExecutableFile::suffix());
}
