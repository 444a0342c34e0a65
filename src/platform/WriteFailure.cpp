/*
 * Classifies a failed write by checking the place in a fixed order: a folder at the path, a
 * missing parent, a parent that is not a folder, an unwritable parent, then a read-only file.
 * Otherwise the plain system failure is returned. The first match wins, so a missing parent is
 * reported before any question of permissions.
 */
#include "WriteFailure.h"

#include <QFileInfo>

namespace {

// The system's errno is kept alongside the reason found from the place.
Failure about(Failure::What what, const QString &path, int errorNumber, const QString &detail = {})
{
    Failure failure = failureOf(what, path, detail);
    failure.errorNumber = errorNumber;
    return failure;
}

} // namespace

Failure writeFailure(const QString &path, int errorNumber)
{
    using What = Failure::What;
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (file.isDir())
        return about(What::FolderInPlace, path, errorNumber);
    if (!folder.exists())
        return about(What::FolderMissing, path, errorNumber, folder.filePath());
    if (!folder.isDir())
        return about(What::NotAFolder, path, errorNumber, folder.filePath());
    if (!folder.isWritable())
        return about(What::FolderNotWritable, path, errorNumber, folder.filePath());
    if (file.exists() && !file.isWritable())
        return about(What::WriteProtected, path, errorNumber);
    return systemFailure(errorNumber, path);
}
