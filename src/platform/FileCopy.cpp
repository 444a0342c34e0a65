#include "FileCopy.h"

#include "WriteFailure.h"

#include <QDir>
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
        // A short write is retried, so a failing one reports its reason.
        for (qint64 done = 0; done < got;) {
            const qint64 wrote = to.write(buffer.constData() + done, got - done);
            if (wrote <= 0)
                return false;
            done += wrote;
        }
    }
}

} // namespace

FileCopyResult copyFileAtomically(const QString &sourcePath, const QString &outputPath, const CopyAmendment &amend)
{
    FileCopyResult result;
    const QFileInfo source(sourcePath);
    const QFileInfo output(outputPath);
    if (output.isDir()) {
        result.error = failure(QStringLiteral("Не удалось записать"), outputPath, describeWriteFailure(outputPath, {}));
        return result;
    }

    QFile in(sourcePath);
    if (!in.open(QIODevice::ReadOnly)) {
        result.error = failure(QStringLiteral("Не удалось прочитать"), sourcePath, in.errorString());
        return result;
    }
    QTemporaryFile out(output.absolutePath() + QStringLiteral("/.") + output.fileName() + QStringLiteral(".XXXXXX"));
    if (!out.open()) {
        result.error = failure(QStringLiteral("Не удалось записать"), outputPath,
                               describeWriteFailure(outputPath, out.errorString()));
        return result;
    }
    if (!copyContents(in, out) || !out.flush()) {
        const QString reason = in.error() != QFileDevice::NoError ? in.errorString() : out.errorString();
        result.error = failure(QStringLiteral("Не удалось скопировать программу в"), outputPath, reason);
        return result;
    }
    in.close();
    if (amend) {
        if (const QString reason = amend(out); !reason.isEmpty()) {
            result.error = failure(QStringLiteral("Не удалось записать"), outputPath, reason);
            return result;
        }
    }
    if (!out.setPermissions(source.permissions())) {
        result.error = failure(QStringLiteral("Не удалось задать права файла"), outputPath, out.errorString());
        return result;
    }
    out.close();
    // rename() replaces an existing file in one step; QFile::rename would refuse.
    if (std::rename(QFile::encodeName(out.fileName()).constData(), QFile::encodeName(outputPath).constData()) != 0) {
        result.error = failure(QStringLiteral("Не удалось записать"), outputPath, QString::fromLocal8Bit(std::strerror(errno)));
        return result;
    }
    out.setAutoRemove(false);
    result.ok = true;
    return result;
}
