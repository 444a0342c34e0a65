#include "WriteFailure.h"

#include <QFileInfo>

QString describeWriteFailure(const QString &path, const QString &systemReason)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (file.isDir())
        return QStringLiteral("на этом месте находится папка");
    if (!folder.exists())
        return QStringLiteral("папка %1 не существует").arg(folder.filePath());
    if (!folder.isDir())
        return QStringLiteral("%1 — это файл, а не папка").arg(folder.filePath());
    if (!folder.isWritable())
        return QStringLiteral("нет прав на запись в папку %1").arg(folder.filePath());
    if (file.exists() && !file.isWritable())
        return QStringLiteral("файл защищён от записи");
    return QStringLiteral("ошибка записи (%1)").arg(systemReason);
}
