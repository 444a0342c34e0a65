#include "TextFileWriter.h"

#include "Cp1251.h"
#include "WriteFailure.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString writeBinaryFile(const QString &path, const QByteArray &bytes)
{
    if (QFileInfo(path).isDir())
        return describeWriteFailure(path, EISDIR);
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return describeWriteFailure(path, errno);
    // commit() alone misses a failed flush of QSaveFile's buffer (a full disk, a file
    // size limit) and would put a truncated file in place, so the flush is checked first.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const int error = errno;
        file.cancelWriting();
        return describeWriteFailure(path, error);
    }
    errno = 0;
    if (!file.commit())
        return describeWriteFailure(path, errno);
    return {};
}

QString writeUtf8TextFile(const QString &path, const QString &text)
{
    return writeBinaryFile(path, text.toUtf8() + "\r\n");
}

TextWriteResult writeTextFile(const QString &path, const QString &text)
{
    TextWriteResult result;
    QByteArray bytes = Cp1251::encode(text, &result.replacedCharacters);
    bytes.append("\r\n");
    result.error = writeBinaryFile(path, bytes);
    result.ok = result.error.isEmpty();
    return result;
}

namespace {

// Writes `bytes` to a new file beside `path` and renames it over `path`; 0, or the errno
// of the step that failed. The new file gets the old one's permissions, or those the
// process gives new files.
int replaceWithoutSync(const QString &path, const QByteArray &bytes)
{
    const QByteArray target = QFile::encodeName(path);
    const QByteArray temporary = target + ".~" + QByteArray::number(QRandomGenerator::global()->generate(), 36);
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno;
    int error = 0;
    struct stat old {};
    if (::stat(target.constData(), &old) == 0 && ::fchmod(fd, old.st_mode & 07777) != 0)
        error = errno;
    for (qsizetype done = 0; error == 0 && done < bytes.size();) {
        const ssize_t wrote = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            error = wrote < 0 ? errno : ENOSPC;
        else
            done += wrote;
    }
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.constData(), target.constData()) != 0)
        error = errno;
    if (error != 0)
        ::unlink(temporary.constData());
    return error;
}

} // namespace

TextWriteResult writeRecordTextFile(const QString &path, const QString &text)
{
    TextWriteResult result;
    if (QFileInfo(path).isDir()) {
        result.error = describeWriteFailure(path, EISDIR);
        return result;
    }
    QByteArray bytes = Cp1251::encode(text, &result.replacedCharacters);
    bytes.append("\r\n");
    if (const int error = replaceWithoutSync(path, bytes))
        result.error = describeWriteFailure(path, error);
    result.ok = result.error.isEmpty();
    return result;
}
