#include "platform/TextFileWriter.h"

#include "platform/Cp1251.h"
#include "platform/WriteFailure.h"

#include <QFileInfo>
#include <QSaveFile>

TextWriteResult writeTextFile(const QString &path, const QString &text)
{
    TextWriteResult result;
    if (QFileInfo(path).isDir()) {
        result.error = describeWriteFailure(path, {});
        return result;
    }
    QByteArray bytes = Cp1251::encode(text, &result.replacedCharacters);
    bytes.append("\r\n");

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        result.error = describeWriteFailure(path, file.errorString());
        return result;
    }
    // commit() alone misses a failed flush of QSaveFile's buffer (a full disk, a file
    // size limit) and would put a truncated file in place.
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit()) {
        result.error = describeWriteFailure(path, file.errorString());
        return result;
    }
    result.ok = true;
    return result;
}
