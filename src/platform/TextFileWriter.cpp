#include "platform/TextFileWriter.h"

#include "platform/Cp1251.h"
#include "platform/WriteFailure.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

TextWriteResult writeTextFile(const QString &path, const QString &text)
{
    TextWriteResult result;
    if (QFileInfo(path).isDir()) {
        result.error = describeWriteFailure(path, EISDIR);
        return result;
    }
    QByteArray bytes = Cp1251::encode(text, &result.replacedCharacters);
    bytes.append("\r\n");

    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        result.error = describeWriteFailure(path, errno);
        return result;
    }
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        result.error = describeWriteFailure(path, errno);
        return result;
    }
    result.ok = true;
    return result;
}
