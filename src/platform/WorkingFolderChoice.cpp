/*
 * Chooses where the program writes. It picks the running executable's folder when the executable
 * is not the installed file and a probe can create files there. Otherwise it picks "Ларитон"
 * inside an absolute documents folder, and failing that, nowhere (an empty path). Paths are
 * compared by canonical path when they exist. The default probe really makes a scratch folder,
 * then removes it.
 */
#include "WorkingFolderChoice.h"

#include "ExecutableFile.h"
#include "ScratchEntries.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString kOwnFolderName = QStringLiteral("Ларитон");

// canonicalFilePath resolves links and is empty for a missing file. In that case the cleaned
// absolute path is used, so "/opt/x/../x/bin" and "/opt/x/bin" compare equal even when missing.
QString comparable(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

} // namespace

bool isSameFile(const QString &a, const QString &b)
{
    // An empty path equals nothing, not even another empty one.
    if (a.isEmpty() || b.isEmpty())
        return false;
    return comparable(a) == comparable(b);
}

bool canCreateFilesIn(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    // A scratch folder with its mark file: a real file is made, and if the program is
    // killed right then, the next sweep of the folder removes it.
    const ScratchEntries::Folder probe(folder);
    return probe.held(); // removed again when it goes out of scope
}

WorkingFolderChoice chooseWorkingFolder(const ProgramPaths &programs, const QString &documentsFolder,
                                        const FolderProbe &mayCreateFiles)
{
    const QString programFolder = QFileInfo(programs.running).absolutePath();
    // The installed check comes first, so the probe never runs in the installed program's folder.
    if (!isSameFile(programs.running, programs.installed) && mayCreateFiles(programFolder))
        return {WorkingFolder(programFolder), true};
    // An empty path makes WorkingFolder::make report NoDocumentsFolder.
    if (documentsFolder.isEmpty() || !QDir::isAbsolutePath(documentsFolder))
        return {WorkingFolder(QString()), false};
    return {WorkingFolder(QDir(documentsFolder).filePath(kOwnFolderName)), false};
}

QString usableDocumentsFolder(const QString &reported, bool homeIsSet)
{
    // homeIsSet is false for a HOME that is unset or empty.
    if (!homeIsSet || reported.isEmpty() || !QDir::isAbsolutePath(reported))
        return {};
    return QDir::cleanPath(reported);
}

WorkingFolderChoice chooseWorkingFolder(const QString &installedExecutablePath)
{
    const QString documents = usableDocumentsFolder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                                    !qEnvironmentVariableIsEmpty("HOME"));
    return chooseWorkingFolder({.running = ExecutableFile::path(), .installed = installedExecutablePath}, documents,
                               &canCreateFilesIn);
}
