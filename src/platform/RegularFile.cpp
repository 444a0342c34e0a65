#include "RegularFile.h"

#include "WriteFailure.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

QString notRegular(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("это папка, а не файл");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("это устройство, а не файл");
    if (S_ISFIFO(mode))
        return QStringLiteral("это именованный канал, а не файл");
    if (S_ISSOCK(mode))
        return QStringLiteral("это сокет, а не файл");
    return QStringLiteral("это не обычный файл");
}

QString tooLarge(qint64 maxBytes)
{
    return QStringLiteral("файл слишком большой: допустимо не более %1 байт").arg(maxBytes);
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
    Descriptor fd(::open(QFile::encodeName(path).constData(), flags));
    if (fd.get() < 0) {
        const int openError = errno;
        struct stat info {};
        // Nothing there, or a file where a folder of the path should be: nothing of that name.
        if (openError == ENOENT || openError == ENOTDIR) {
            result.absent = ::lstat(QFile::encodeName(path).constData(), &info) != 0;
            result.error = result.absent ? QString()
                                         : QStringLiteral("это символическая ссылка, которая никуда не ведёт");
        } else if (openError == ELOOP && links == Links::Refuse) {
            result.error = QStringLiteral("это символическая ссылка, а не файл");
        } else if (::stat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISREG(info.st_mode)) {
            // A socket cannot be opened at all (ENXIO): say what it is instead.
            result.error = notRegular(info.st_mode);
        } else {
            result.error = describeSystemError(openError);
        }
        return result;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        result.error = describeSystemError(errno);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.error = notRegular(info.st_mode);
        return result;
    }
    if (info.st_size > maxBytes) {
        result.error = tooLarge(maxBytes);
        return result;
    }
    auto file = std::make_unique<QFile>();
    if (!file->open(fd.get(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        result.error = describeSystemError(EIO);
        return result;
    }
    fd.release();
    result.file = std::move(file);
    result.size = info.st_size;
    result.permissions = info.st_mode & 07777;
    return result;
}

RegularFileRead readRegularFile(const QString &path, qint64 maxBytes)
{
    RegularFileRead result;
    const OpenedRegularFile opened = openRegularFile(path, maxBytes);
    if (!opened.file) {
        result.error = opened.absent ? describeSystemError(ENOENT) : opened.error;
        return result;
    }
    const int fd = opened.file->handle();
    // The file may grow while it is read: one byte more than allowed tells.
    QByteArray bytes(maxBytes + 1, Qt::Uninitialized);
    qint64 got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            result.error = describeSystemError(errno);
            return result;
        }
        if (n == 0)
            break;
        got += n;
    }
    if (got > maxBytes) {
        result.error = tooLarge(maxBytes);
        return result;
    }
    bytes.truncate(got);
    result.bytes = std::move(bytes);
    result.ok = true;
    return result;
}

QString whyNotReplaceableByFile(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {}; // nothing there (or nothing reachable): the writer reports its own failure
    return S_ISREG(info.st_mode) ? QString() : notRegular(info.st_mode);
}
