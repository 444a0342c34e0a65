#include "ScratchEntries.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace ScratchEntries {

namespace {

int openEntry(const QString &path, Kind kind)
{
    const int flags = O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | (kind == Kind::Folder ? O_DIRECTORY : 0);
    return ::open(QFile::encodeName(path).constData(), flags);
}

// flock() with a limit: a writer stopped in the middle (SIGSTOP) must not stop the
// others for ever.
bool lockWithin(int fd, int operation, std::chrono::milliseconds limit)
{
    const auto until = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (::flock(fd, operation | LOCK_NB) == 0)
            return true;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return false;
        if (std::chrono::steady_clock::now() >= until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// The folder's own lock: shared by writers while they create and hold an entry, taken
// alone by a sweep. Without it a sweep could find an entry in the instant between its
// creation and its writer's hold, and remove it.
class FolderLock final {
public:
    FolderLock(const QString &folder, int operation)
        : m_fd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        m_locked = m_fd >= 0 && lockWithin(m_fd, operation, std::chrono::seconds(2));
    }
    ~FolderLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    bool locked() const { return m_locked; }

private:
    int m_fd;
    bool m_locked = false;
};

bool isOfKind(const QString &path, Kind kind)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return kind == Kind::Folder ? S_ISDIR(info.st_mode) : S_ISREG(info.st_mode);
}

} // namespace

Hold &Hold::operator=(Hold &&other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

Hold::~Hold()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

Created createHeld(const QString &folder, Kind kind, const std::function<QString()> &create)
{
    // Without the folder's lock (a folder that cannot be read) the entry is made all the
    // same: sweeps cannot list such a folder either.
    const FolderLock creating(folder, LOCK_SH);
    Created result;
    result.path = create();
    if (result.path.isEmpty())
        return result;
    const int savedErrno = errno;
    const int fd = openEntry(result.path, kind);
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
        result.hold = Hold(fd);
    else if (fd >= 0)
        ::close(fd);
    errno = savedErrno;
    return result;
}

void removeLeftovers(const QString &folder, const QString &namePattern, Kind kind)
{
    const QRegularExpression name(QRegularExpression::anchoredPattern(namePattern));
    const FolderLock sweeping(folder, LOCK_EX);
    if (!sweeping.locked())
        return;
    const QDir dir(folder);
    const QStringList names = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : names) {
        if (!name.match(entry).hasMatch())
            continue;
        const QString path = dir.filePath(entry);
        if (!isOfKind(path, kind))
            continue;
        const int fd = openEntry(path, kind);
        if (fd < 0)
            continue;
        // Held: its writer is at work. Free: its writer was killed.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            if (kind == Kind::Folder)
                QDir(path).removeRecursively();
            else
                ::unlink(QFile::encodeName(path).constData());
        }
        ::close(fd);
    }
}

} // namespace ScratchEntries
