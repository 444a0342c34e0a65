/*
 * Makes the working folder on demand and explains why it could not. make() does nothing when a
 * folder already stands at the path; otherwise it creates the missing folders, checks again, and
 * turns the outcome into a Failure through workingFolderFailure. That function classifies by
 * looking at the place: an empty path, a dangling link, a file at the path, or a file somewhere
 * above it.
 */
#include "WorkingFolder.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace {

// The nearest of `path` and the folders above it that is there but is not a folder:
// the file standing where a folder has to be. Empty when there is none.
QString fileInTheWay(const QString &path)
{
    // The loop walks up one parent per step, for example "/a/b/c", then "/a/b", "/a", "/". It
    // stops at the root, where the parent is the path itself.
    for (QString at = QDir::cleanPath(path); !at.isEmpty();) {
        const QFileInfo info(at);
        if (info.exists() && !info.isDir())
            return at;
        const QString up = info.absolutePath();
        if (up == at)
            break;
        at = up;
    }
    return {};
}

} // namespace

WorkingFolder::WorkingFolder(QString path)
    : m_path(std::move(path))
{
}

QString WorkingFolder::filePath(const QString &name) const
{
    return QDir(m_path).filePath(name);
}

std::optional<Failure> WorkingFolder::make() const
{
    if (m_path.isEmpty())
        return workingFolderFailure(m_path, 0);
    if (QFileInfo(m_path).isDir())
        return std::nullopt;
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(m_path).toStdString()), error);
    // The check is made again instead of trusting `error`. When no error was reported and still no
    // folder stands there, EEXIST is given as the reason.
    if (QFileInfo(m_path).isDir())
        return std::nullopt;
    return workingFolderFailure(m_path, error ? error.value() : EEXIST);
}

Failure workingFolderFailure(const QString &path, int errorNumber)
{
    using What = Failure::What;
    Failure failure = systemFailure(errorNumber);
    if (path.isEmpty()) {
        failure.what = What::NoDocumentsFolder;
        return failure;
    }
    const QFileInfo at(path);
    // exists() follows the link, so a link whose target is missing shows as a symbolic link that
    // does not exist.
    if (at.isSymLink() && !at.exists()) {
        failure.what = What::DanglingLinkInPlace;
    } else if (const QString file = fileInTheWay(path); file == QDir::cleanPath(path)) {
        failure.what = What::FileInPlace;
    } else if (!file.isEmpty()) {
        failure.what = What::NotAFolder;
        failure.detail = file;
    }
    return whileDoing(failure, Failure::During::MakingWorkingFolder, path);
}
