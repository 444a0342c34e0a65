#include "TextFileWriter.h"

#include "Cp1251.h"
#include "WriteFailure.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

QString writeBinaryFile(const QString &path, const QByteArray &bytes)
{
    if (QFileInfo(path).isDir())
        return describeWriteFailure(path, {});
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return describeWriteFailure(path, file.errorString());
    if (file.write(bytes) != bytes.size())
        return describeWriteFailure(path, file.errorString());
    // commit() alone misses a failed flush of QSaveFile's buffer (a full disk, a file
    // size limit) and would put a truncated file in place; QSaveFile has no words for
    // that failure, the system has.
    if (!file.flush()) {
        const int error = errno;
        file.cancelWriting();
        return describeWriteFailure(path, error ? QString::fromLocal8Bit(std::strerror(error)) : file.errorString());
    }
    if (!file.commit())
        return describeWriteFailure(path, file.errorString());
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
