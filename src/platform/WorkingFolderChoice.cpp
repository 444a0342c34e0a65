#include "WorkingFolderChoice.h"

#include "ExecutableFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

const QString kOwnFolderName = QStringLiteral("Ларитон");

QString comparable(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

} // namespace

bool isSameFile(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    return comparable(a) == comparable(b);
}

bool canCreateFilesIn(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".lariton-probe-XXXXXX")));
    return probe.open(); // removed again when it goes out of scope
}

WorkingFolderChoice chooseWorkingFolder(const ProgramPaths &programs, const QString &documentsFolder,
                                        const FolderProbe &mayCreateFiles)
{
    const QString programFolder = QFileInfo(programs.running).absolutePath();
    if (!isSameFile(programs.running, programs.installed) && mayCreateFiles(programFolder))
        return {WorkingFolder(programFolder), true};
    if (documentsFolder.isEmpty())
        return {WorkingFolder(QString()), false};
    return {WorkingFolder(QDir(documentsFolder).filePath(kOwnFolderName)), false};
}

WorkingFolderChoice chooseWorkingFolder(const QString &installedExecutablePath)
{
    return chooseWorkingFolder({.running = ExecutableFile::path(), .installed = installedExecutablePath},
                               QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), &canCreateFilesIn);
}
