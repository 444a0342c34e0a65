#include "WriteFailure.h"

#include <QFileInfo>

#include <cerrno>

QString describeWriteFailure(const QString &path, int errorNumber)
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
    return describeSystemError(errorNumber);
}

QString describeSystemError(int errorNumber)
{
    switch (errorNumber) {
    case ENOSPC:
        return QStringLiteral("на диске не осталось места");
    case EDQUOT:
        return QStringLiteral("исчерпана дисковая квота");
    case EACCES:
    case EPERM:
        return QStringLiteral("нет прав доступа");
    case EROFS:
        return QStringLiteral("диск доступен только для чтения");
    case ENOENT:
        return QStringLiteral("файл или папка не существует");
    case ENOTDIR:
        return QStringLiteral("часть пути — не папка");
    case EISDIR:
        return QStringLiteral("это папка, а не файл");
    case EIO:
        return QStringLiteral("ошибка ввода-вывода");
    case EFBIG:
        return QStringLiteral("файл слишком большой");
    case ENAMETOOLONG:
        return QStringLiteral("слишком длинное имя файла");
    case ELOOP:
        return QStringLiteral("слишком много символических ссылок в пути");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("открыто слишком много файлов");
    case ETXTBSY:
        return QStringLiteral("файл занят запущенной программой");
    case EBUSY:
        return QStringLiteral("файл занят");
    case EXDEV:
        return QStringLiteral("файл и папка находятся на разных дисках");
    case ENOMEM:
        return QStringLiteral("не хватает памяти");
    case ENXIO:
        return QStringLiteral("устройство или адрес не существует");
    case EEXIST:
        return QStringLiteral("файл или папка с таким именем уже есть");
    case ENOTEMPTY:
        return QStringLiteral("папка не пуста");
    case EAGAIN:
    case EINTR:
        return QStringLiteral("система попросила повторить попытку позже");
    case ENOLCK:
        return QStringLiteral("файловая система не даёт заблокировать файл");
    case EINVAL:
    case ENOSYS:
    case EOPNOTSUPP:
        return QStringLiteral("файловая система не поддерживает это действие");
    case EBADF:
    case ESTALE:
        return QStringLiteral("файл стал недоступен, пока с ним работали");
    case ETIMEDOUT:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
        return QStringLiteral("сетевой диск не отвечает");
    case ENODEV:
        return QStringLiteral("устройство не найдено");
    case ENOEXEC:
        return QStringLiteral("файл не является программой");
    case E2BIG:
        return QStringLiteral("слишком длинный список аргументов");
    case ECHILD:
    case ESRCH:
        return QStringLiteral("процесс не найден");
    case 0:
        return QStringLiteral("причина неизвестна");
    default:
        // Never the bare number: the participant could do nothing with it.
        return QStringLiteral("непредвиденная ошибка операционной системы");
    }
}
