#include "WorkingFolder.h"

#include "WriteFailure.h"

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

QString WorkingFolder::make() const
{
    if (m_path.isEmpty())
        return workingFolderProblem(m_path, 0);
    if (QFileInfo(m_path).isDir())
        return {};
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(m_path).toStdString()), error);
    if (QFileInfo(m_path).isDir())
        return {};
    return workingFolderProblem(m_path, error ? error.value() : EEXIST);
}

QString workingFolderProblem(const QString &path, int errorNumber)
{
    if (path.isEmpty())
        return QStringLiteral(
            "Не найдена папка документов пользователя, поэтому рабочую папку программы "
            "«Ларитон» создать негде.");
    QString reason;
    const QFileInfo at(path);
    if (at.isSymLink() && !at.exists())
        reason = QStringLiteral("на её месте находится символическая ссылка, которая никуда не ведёт");
    else if (const QString file = fileInTheWay(path); file == QDir::cleanPath(path))
        reason = QStringLiteral("на её месте находится файл");
    else if (!file.isEmpty())
        reason = QStringLiteral("%1 — это файл, а не папка").arg(QDir::toNativeSeparators(file));
    else
        reason = describeSystemError(errorNumber);
    return QStringLiteral("Не удалось создать рабочую папку программы «%1»: %2.")
        .arg(QDir::toNativeSeparators(path), reason);
}
