/*
 * Works out where a rebranding's main file and temporary copy lie: either beside the running
 * executable, or as "lariton" in a separate working folder, where the new file is made from the
 * installed program.
 */
#include "RebrandingFiles.h"

#include "ExecutableFile.h"
#include "WorkingFolderChoice.h"

#include <QDir>

RebrandingFiles RebrandingFiles::around(const QString &folder, const QString &baseName, const QString &suffix)
{
    // The leading underscore of a running temporary copy is dropped, so "_lariton" and "lariton"
    // both give the main file "lariton" and the temporary copy "_lariton".
    const QString mainName = baseName.startsWith(QLatin1Char('_')) ? baseName.mid(1) : baseName;
    const QDir dir(folder);
    return {folder, dir.filePath(mainName + suffix), dir.filePath(QLatin1Char('_') + mainName + suffix), {}};
}

RebrandingFiles RebrandingFiles::ofRunningProgram()
{
    return around(ExecutableFile::folder(), ExecutableFile::baseName(), ExecutableFile::suffix());
}

RebrandingFiles RebrandingFiles::inWorkingFolder(const QString &workingFolder, const QString &installedProgram)
{
    // Without a folder there is no file either: never a name relative to wherever the
    // program happens to be started.
    if (workingFolder.isEmpty())
        return {{}, {}, {}, installedProgram};
    // The suffix is empty, so the files in the working folder carry no extension.
    RebrandingFiles files = around(workingFolder, QStringLiteral("lariton"), {});
    files.installedProgram = installedProgram;
    return files;
}

RebrandingFiles RebrandingFiles::ofRunningProgram(const WorkingFolderChoice &working)
{
    if (working.besideProgram || ExecutableFile::baseName().startsWith(QLatin1Char('_')))
        return ofRunningProgram();
    return inWorkingFolder(working.folder.path(), ExecutableFile::path());
}
