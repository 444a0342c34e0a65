#include "FileCopy.h"

#include "RegularFile.h"
#include "ScratchEntries.h"
#include "WriteFailure.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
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

FileCopyResult copyFileAtomically(const QString &sourcePath, const QString &outputPath, qint64 maxSourceBytes,
                                  const CopyAmendment &amend)
{
    FileCopyResult result;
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

    const OpenedRegularFile in = openRegularFile(sourcePath, maxSourceBytes);
    if (!in.file) {
        result.error = failure(QStringLiteral("Не удалось прочитать"), sourcePath,
                               in.absent ? describeSystemError(ENOENT) : in.error);
        return result;
    }
    // What killed writers left in that folder goes first; a writer still at work holds its folder.
    const QString folder = output.absolutePath();
    ScratchEntries::removeLeftovers(folder);
    const ScratchEntries::Folder scratch(folder);
    if (!scratch.held()) {
        const QString reason = scratch.failureErrno() ? describeWriteFailure(outputPath, scratch.failureErrno())
                                                      : scratch.failure();
        result.error = failure(QStringLiteral("Не удалось записать"), outputPath, reason);
        return result;
    }
    const QString name = output.fileName();
    QFile out;
    const int outFd =
        ::open(QFile::encodeName(scratch.filePath(name)).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (outFd < 0 || !out.open(outFd, QIODevice::ReadWrite, QFileDevice::AutoCloseHandle)) {
        const int error = errno;
        if (outFd >= 0)
            ::close(outFd);
        result.error =
            failure(QStringLiteral("Не удалось записать"), outputPath, describeWriteFailure(outputPath, error));
        return result;
    }
    if (const CopyFailure copied = copyContents(*in.file, out); copied.readError || copied.writeError) {
        const QString reason =
            copied.readError ? QStringLiteral("не удалось прочитать %1: %2")
                                   .arg(QDir::toNativeSeparators(sourcePath), describeSystemError(copied.readError))
                             : describeSystemError(copied.writeError);
        result.error = failure(QStringLiteral("Не удалось скопировать программу в"), outputPath, reason);
        return result;
    }
    if (amend) {
        if (const QString reason = amend(out); !reason.isEmpty()) {
            result.error = failure(QStringLiteral("Не удалось записать"), outputPath, reason);
            return result;
        }
    }
    if (!out.flush() || ::fchmod(out.handle(), static_cast<mode_t>(in.permissions)) != 0) {
        result.error = failure(QStringLiteral("Не удалось задать права файла"), outputPath, describeSystemError(errno));
        return result;
    }
    out.close();
    if (const int error =
            scratch.moveOut(name, outputPath, ScratchEntries::Placement::Replace, ScratchEntries::Durability::Synced)) {
        result.error = failure(QStringLiteral("Не удалось записать"), outputPath, describeSystemError(error));
        return result;
    }
    result.ok = true;
    return result;
}
