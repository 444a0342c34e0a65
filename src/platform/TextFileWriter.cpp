#include "TextFileWriter.h"

#include "Cp1251.h"
#include "WriteFailure.h"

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
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        result.error = describeWriteFailure(path, file.errorString());
        return result;
    }
    result.ok = true;
    return result;
}
