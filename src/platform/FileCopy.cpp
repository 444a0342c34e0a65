#include "FileCopy.h"

#include "RegularFile.h"
#include "ScratchEntries.h"
#include "WriteFailure.h"

#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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

std::optional<Failure> copyFileAtomically(const QString &sourcePath, const QString &outputPath, qint64 maxSourceBytes,
                                          const CopyAmendment &amend)
{
    using During = Failure::During;
    const QFileInfo output(outputPath);
    if (outputPath.isEmpty()) {
        Failure failure;
        failure.what = Failure::What::NoOutputPath;
        return failure;
    }
    // The rename at the end would put a plain file in place of a device node, a FIFO or
    // a socket (as root even of /dev/null): only a regular file or nothing is replaced.
    if (const auto failure = whyNotReplaceableByFile(outputPath))
        return whileDoing(*failure, During::Writing, outputPath);

    const OpenedRegularFile in = openRegularFile(sourcePath, maxSourceBytes);
    if (!in.file)
        return whileDoing(*in.failure, During::Reading, sourcePath);
    // What killed writers left in that folder goes first; a writer still at work holds its folder.
    const QString folder = output.absolutePath();
    ScratchEntries::removeLeftovers(folder);
    const ScratchEntries::Folder scratch(folder);
    if (!scratch.held())
        return whileDoing(scratch.failureFor(outputPath), During::Writing, outputPath);
    const QString name = output.fileName();
    QFile out;
    const int outFd =
        ::open(QFile::encodeName(scratch.filePath(name)).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (outFd < 0 || !out.open(outFd, QIODevice::ReadWrite, QFileDevice::AutoCloseHandle)) {
        const int error = errno;
        if (outFd >= 0)
            ::close(outFd);
        return whileDoing(writeFailure(outputPath, error), During::Writing, outputPath);
    }
    if (const CopyFailure copied = copyContents(*in.file, out); copied.readError || copied.writeError) {
        Failure failure = systemFailure(copied.readError ? copied.readError : copied.writeError);
        if (copied.readError) {
            failure.what = Failure::What::SourceUnreadable;
            failure.detail = sourcePath;
        }
        return whileDoing(failure, During::CopyingInto, outputPath);
    }
    if (amend) {
        if (const auto failure = amend(out))
            return whileDoing(*failure, During::Writing, outputPath);
    }
    if (!out.flush() || ::fchmod(out.handle(), static_cast<mode_t>(in.permissions)) != 0)
        return whileDoing(systemFailure(errno), During::SettingPermissions, outputPath);
    out.close();
    if (const int error =
            scratch.moveOut(name, outputPath, ScratchEntries::Placement::Replace, ScratchEntries::Durability::Synced))
        return whileDoing(systemFailure(error), During::Writing, outputPath);
    return std::nullopt;
}
