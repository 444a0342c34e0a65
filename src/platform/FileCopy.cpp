#include "FileCopy.h"

#include "RegularFile.h"
#include "ScratchEntries.h"
#include "WriteFailure.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace {

QString failure(const QString &what, const QString &path, const QString &reason)
{
    return QStringLiteral("%1 %2: %3").arg(what, QDir::toNativeSeparators(path), reason);
}

// Copies with the descriptors themselves, so that a failure keeps the system's errno
// for its reason: all zero when the copy is complete.
struct CopyFailure {
    int readError = 0;
    int writeError = 0;
};

CopyFailure copyContents(QFile &from, QFile &to)
{
    constexpr qint64 kChunk = qint64{4} * 1024 * 1024;
    QByteArray buffer(kChunk, Qt::Uninitialized);
    for (;;) {
        const ssize_t got = ::read(from.handle(), buffer.data(), static_cast<size_t>(kChunk));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return {errno, 0};
        if (got == 0)
            return {};
        // A short write is retried, so a failing one reports its reason.
        for (ssize_t done = 0; done < got;) {
            const ssize_t wrote = ::write(to.handle(), buffer.constData() + done, static_cast<size_t>(got - done));
            if (wrote < 0 && errno == EINTR)
                continue;
            if (wrote <= 0)
                return {0, wrote < 0 ? errno : ENOSPC};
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
    if (outputPath.isEmpty()) {
        result.error = QStringLiteral("Не указан путь, куда записать копию программы.");
        return result;
    }
    // The rename at the end would put a plain file in place of a device node, a FIFO or
    // a socket (as root even of /dev/null): only a regular file or nothing is replaced.
    if (const QString reason = whyNotReplaceableByFile(outputPath); !reason.isEmpty()) {
        result.error = failure(QStringLiteral("Не удалось записать"), outputPath, reason);
        return result;
    }

    QFile in(sourcePath);
    errno = 0;
    if (!in.open(QIODevice::ReadOnly)) {
        result.error = failure(QStringLiteral("Не удалось прочитать"), sourcePath, describeSystemError(errno));
        return result;
    }
    // What a killed copy to this name left behind goes first; a copy still at work holds its
    // file. QTemporaryFile fills the six X with Latin letters.
    const QString folder = output.absolutePath();
    ScratchEntries::removeLeftovers(folder,
                                    QStringLiteral("\\.") + QRegularExpression::escape(output.fileName())
                                        + QStringLiteral("\\.[A-Za-z]{6}"),
                                    ScratchEntries::Kind::File);
    QTemporaryFile out(folder + QStringLiteral("/.") + output.fileName() + QStringLiteral(".XXXXXX"));
    const ScratchEntries::Created made = ScratchEntries::createHeld(folder, ScratchEntries::Kind::File, [&out] {
        errno = 0;
        return out.open() ? out.fileName() : QString();
    });
    if (made.path.isEmpty()) {
        result.error =
            failure(QStringLiteral("Не удалось записать"), outputPath, describeWriteFailure(outputPath, errno));
        return result;
    }
    if (const CopyFailure copied = copyContents(in, out); copied.readError || copied.writeError) {
        const QString reason =
            copied.readError ? QStringLiteral("не удалось прочитать %1: %2")
                                   .arg(QDir::toNativeSeparators(sourcePath), describeSystemError(copied.readError))
                             : describeSystemError(copied.writeError);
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
    errno = 0;
    if (!out.setPermissions(source.permissions())) {
        result.error = failure(QStringLiteral("Не удалось задать права файла"), outputPath, describeSystemError(errno));
        return result;
    }
    out.close();
    // rename() replaces an existing file in one step; QFile::rename would refuse.
    if (std::rename(QFile::encodeName(out.fileName()).constData(), QFile::encodeName(outputPath).constData()) != 0) {
        result.error = failure(QStringLiteral("Не удалось записать"), outputPath, describeSystemError(errno));
        return result;
    }
    out.setAutoRemove(false);
    result.ok = true;
    return result;
}
