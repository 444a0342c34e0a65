/*
 * Produces a copy of the running program that carries a configuration block written from the
 * tables. The program's bytes are streamed into a temporary file beside the output,
 * writeConfigBlock writes the block into it, the source's permissions are applied, and the file is
 * renamed over the output. Until that rename the output is left as it was. Each failure returns a
 * Russian message in CopyResult.error, and the QTemporaryFile removes its file when it goes out of
 * scope.
 */
#include "settings/ConfiguredCopy.h"

#include "settings/ConfigBlockFile.h"
#include "platform/WriteFailure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

QString failure(const QString &what, const QString &path, const QString &reason)
{
    return QStringLiteral("%1 %2: %3").arg(what, QDir::toNativeSeparators(path), reason);
}

// Copies in 4 MiB pieces until read returns 0; a failed read or a short write gives false.
bool copyContents(QFile &from, QFile &to)
{
    constexpr qint64 kChunk = 4 * 1024 * 1024;
    QByteArray buffer(kChunk, Qt::Uninitialized);
    for (;;) {
        const qint64 got = from.read(buffer.data(), kChunk);
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        if (to.write(buffer.constData(), got) != got)
            return false;
    }
}

} // namespace

CopyResult writeConfiguredCopy(SettingsTables &tables, const QString &sourcePath, const QString &outputPath)
{
    CopyResult result;
    const QFileInfo source(sourcePath);
    const QFileInfo output(outputPath);
    // Canonical paths catch links and other spellings of the same file; the exists check keeps a
    // missing output, whose canonical path is empty, from matching.
    if (output.exists() && output.canonicalFilePath() == source.canonicalFilePath()) {
        result.error = QStringLiteral("Нельзя записать копию поверх самой запущенной программы: %1")
                           .arg(QDir::toNativeSeparators(outputPath));
        return result;
    }
    if (output.isDir()) {
        result.error = failure(QStringLiteral("Не удалось записать"), outputPath, describeWriteFailure(outputPath, {}));
        return result;
    }

    QFile in(sourcePath);
    if (!in.open(QIODevice::ReadOnly)) {
        result.error = failure(QStringLiteral("Не удалось прочитать"), sourcePath, in.errorString());
        return result;
    }
    // The new file is written beside the output and renamed over it at the end.
    QTemporaryFile out(output.absolutePath() + QStringLiteral("/.") + output.fileName() + QStringLiteral(".XXXXXX"));
    if (!out.open()) {
        result.error = failure(QStringLiteral("Не удалось записать"), outputPath,
                               describeWriteFailure(outputPath, out.errorString()));
        return result;
    }
    if (!copyContents(in, out)) {
        result.error = failure(QStringLiteral("Не удалось скопировать программу в"), outputPath, out.errorString());
        return result;
    }
    in.close();
    const WriteBlockResult written = writeConfigBlock(tables, out);
    if (!written.ok) {
        result.error = written.error;
        return result;
    }
    if (!out.setPermissions(source.permissions())) {
        result.error = failure(QStringLiteral("Не удалось задать права файла"), outputPath, out.errorString());
        return result;
    }
    out.close();
    if (std::rename(QFile::encodeName(out.fileName()).constData(), QFile::encodeName(outputPath).constData()) != 0) {
        result.error = failure(QStringLiteral("Не удалось записать"), outputPath, QString::fromLocal8Bit(std::strerror(errno)));
        return result;
    }
    // Only after the rename succeeds is the temporary file kept, so every earlier return removes
    // it.
    out.setAutoRemove(false);
    result.ok = true;
    return result;
}
