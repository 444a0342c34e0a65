#include "TextFileWriter.h"

#include "Cp1251.h"
#include "WriteFailure.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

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

TextWriteResult writeTextFile(const QString &path, const QString &text)
{
    TextWriteResult result;
    QByteArray bytes = Cp1251::encode(text, &result.replacedCharacters);
    bytes.append("\r\n");
    result.error = writeBinaryFile(path, bytes);
    result.ok = result.error.isEmpty();
    return result;
}
