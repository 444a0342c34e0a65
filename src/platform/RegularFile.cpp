/*
 * Opens a named file once and checks its type and size on the descriptor itself, turning each
 * refusal into a Failure that names the path. openRegularFile is the core: readRegularFile reads
 * through the descriptor it returns. whyNotReplaceableByFile applies the same type classification
 * to a path that is about to be overwritten. notRegular maps a file mode to a failure kind, so
 * folders, devices, FIFOs and sockets are named as such.
 */
#include "RegularFile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Block and character devices share IsDevice; any mode matched by none of the tests falls to
// NotRegularFile.
Failure notRegular(mode_t mode, const QString &path)
{
    using What = Failure::What;
    if (S_ISDIR(mode))
        return failureOf(What::IsFolder, path);
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return failureOf(What::IsDevice, path);
    if (S_ISFIFO(mode))
        return failureOf(What::IsFifo, path);
    if (S_ISSOCK(mode))
        return failureOf(What::IsSocket, path);
    return failureOf(What::NotRegularFile, path);
}

Failure tooLarge(qint64 maxBytes, const QString &path)
{
    // The limit travels in `bound` beside the path.
    Failure failure = failureOf(Failure::What::TooLarge, path);
    failure.bound = maxBytes;
    return failure;
}

// Closes the descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    {
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }
    // Called once the QFile has taken the descriptor with AutoCloseHandle, so the descriptor is
    // not closed twice.
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

} // namespace

OpenedRegularFile openRegularFile(const QString &path, qint64 maxBytes, Links links)
{
    OpenedRegularFile result;
    // O_NONBLOCK: opening a FIFO without a writer would wait otherwise.
    const int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (links == Links::Refuse ? O_NOFOLLOW : 0);
    // O_NOCTTY keeps a terminal device from becoming the controlling terminal when it is opened.
    Descriptor fd(::open(QFile::encodeName(path).constData(), flags));
    if (fd.get() < 0) {
        // errno is saved before lstat or stat can overwrite it.
        const int openError = errno;
        struct stat info {};
        // Nothing there, or a file where a folder of the path should be: nothing of that name.
        if (openError == ENOENT || openError == ENOTDIR) {
            // lstat tells an absent name from a symbolic link whose target is missing: the link
            // itself exists, so that case is DanglingLink.
            result.absent = ::lstat(QFile::encodeName(path).constData(), &info) != 0;
            result.failure = result.absent ? systemFailure(ENOENT, path) : failureOf(Failure::What::DanglingLink, path);
        } else if (openError == ELOOP && links == Links::Refuse) {
            // With O_NOFOLLOW, ELOOP means the last component of the path is a symbolic link.
            result.failure = failureOf(Failure::What::SymbolicLink, path);
        } else if (::stat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISREG(info.st_mode)) {
            // A socket cannot be opened at all (ENXIO): say what it is instead.
            result.failure = notRegular(info.st_mode, path);
        } else {
            // Any other case, such as permission denied, keeps the open's own errno.
            result.failure = systemFailure(openError, path);
        }
        return result;
    }
    struct stat info {};
    // Type and size come from the opened descriptor, not the name, so replacing the name after the
    // open cannot change what is checked.
    if (::fstat(fd.get(), &info) != 0) {
        result.failure = systemFailure(errno, path);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.failure = notRegular(info.st_mode, path);
        return result;
    }
    // A file of exactly maxBytes passes; one byte more fails.
    if (info.st_size > maxBytes) {
        result.failure = tooLarge(maxBytes, path);
        return result;
    }
    auto file = std::make_unique<QFile>();
    if (!file->open(fd.get(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        // QFile gives no errno here, so EIO is reported.
        result.failure = systemFailure(EIO, path);
        return result;
    }
    fd.release();
    result.file = std::move(file);
    result.size = info.st_size;
    // 07777 keeps setuid, setgid and sticky along with the read, write and execute bits of all
    // three classes; the file type bits are dropped.
    result.permissions = info.st_mode & 07777;
    return result;
}

RegularFileRead readRegularFile(const QString &path, qint64 maxBytes)
{
    RegularFileRead result;
    const OpenedRegularFile opened = openRegularFile(path, maxBytes);
    if (!opened.file) {
        result.failure = opened.failure;
        return result;
    }
    const int fd = opened.file->handle();
    // The file may grow while it is read: one byte more than allowed tells.
    QByteArray bytes(maxBytes + 1, Qt::Uninitialized);
    qint64 got = 0;
    // Stops at end of file or a full buffer, and retries reads interrupted by a signal.
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            result.failure = systemFailure(errno, path);
            return result;
        }
        if (n == 0)
            break;
        got += n;
    }
    if (got > maxBytes) {
        result.failure = tooLarge(maxBytes, path);
        return result;
    }
    // The unused tail of the buffer is cut off, so `bytes` has exactly the length read.
    bytes.truncate(got);
    result.bytes = std::move(bytes);
    return result;
}

std::optional<Failure> whyNotReplaceableByFile(const QString &path)
{
    struct stat info {};
    // stat follows links, so a link to a device is refused as a device and a dangling link counts
    // as nothing there.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt; // nothing there (or nothing reachable): the writer reports its own failure
    if (S_ISREG(info.st_mode))
        return std::nullopt;
    return notRegular(info.st_mode, path);
}
