/*
 * Provides private scratch folders beside a target, each with a random name and a locked owner
 * mark, so files can be written there and moved into place whole. A Folder creates its folder and
 * mark in its constructor and holds an flock on the mark until its destructor empties and removes
 * the folder. moveOut renames a finished file out, optionally flushing it before the rename and
 * the target's folder after. removeLeftovers sweeps a parent for scratch folders whose mark can be
 * locked, whose writer is therefore gone, and deletes them. observeSyncs installs a callback that
 * is told each path that was flushed.
 */
#include "ScratchEntries.h"

#include "FileWrite.h"
#include "WriteFailure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace ScratchEntries {

// Each scratch folder's name is this prefix followed by kNameRandomLength lowercase letters or
// digits; the sweep recognises folders by exactly that shape.
const QString kNamePrefix = QStringLiteral(".~lariton-");
const QString kMarkName = QStringLiteral(".lariton-owner");

namespace {

constexpr int kNameRandomLength = 12;
// Read by people who wonder what the folder is; a sweep compares it too.
const QByteArray kMarkText = QByteArrayLiteral(
    "lariton: a folder the program is writing into; removed when its writer ends or, "
    "after the writer was killed, by the next one.\n");
// The mark's name while it is written and locked; a sweep looks only for kMarkName, so it never
// touches a mark under this name.
const QByteArray kNewMarkName = QByteArrayLiteral(".lariton-owner.new");

std::function<void(const QString &)> &syncObserver()
{
    // One observer for the whole process, empty until observeSyncs sets one; reportSync checks for
    // it before calling.
    static std::function<void(const QString &)> observer;
    return observer;
}

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

bool isScratchName(const char *name)
{
    const QByteArray prefix = encoded(kNamePrefix);
    const std::size_t length = std::strlen(name);
    // The name must be exactly the prefix plus 12 characters: with the 10-character prefix, a name
    // of 22 bytes.
    if (length != static_cast<std::size_t>(prefix.size() + kNameRandomLength)
        || std::strncmp(name, prefix.constData(), static_cast<std::size_t>(prefix.size())) != 0)
        return false;
    // Only lowercase ASCII letters and digits may follow the prefix, the same alphabet randomName
    // draws from.
    for (const char *c = name + prefix.size(); *c; ++c) {
        if (!((*c >= 'a' && *c <= 'z') || (*c >= '0' && *c <= '9')))
            return false;
    }
    return true;
}

QString randomName()
{
    static const char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString name = kNamePrefix;
    // bounded(36) gives an index 0 to 35, covering the 36 letters and digits and never the
    // terminating null.
    for (int i = 0; i < kNameRandomLength; ++i)
        name += QLatin1Char(kAlphabet[QRandomGenerator::global()->bounded(36)]);
    return name;
}

// Closes the descriptor on every way out.
class Fd final {
public:
    explicit Fd(int fd = -1)
        : m_fd(fd)
    {
    }
    ~Fd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

// The names in the folder open as `dirFd`, "." and ".." left out.
QList<QByteArray> namesIn(int dirFd)
{
    QList<QByteArray> names;
    // fdopendir takes over the descriptor it is given and closedir closes it, so the listing works
    // on a duplicate and the caller's dirFd stays open.
    const int own = ::dup(dirFd);
    if (own < 0)
        return names;
    DIR *dir = ::fdopendir(own);
    if (!dir) {
        ::close(own);
        return names;
    }
    ::rewinddir(dir);
    while (const dirent *entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names << QByteArray(entry->d_name);
    }
    ::closedir(dir);
    return names;
}

// Removes everything inside the folder open as `dirFd` but `keep`, never following a
// link: a link is removed as a link.
void removeContents(int dirFd, const QByteArray &keep = {})
{
    for (const QByteArray &name : namesIn(dirFd)) {
        if (name == keep)
            continue;
        struct stat info {};
        // AT_SYMLINK_NOFOLLOW makes a link describe itself, so a link to a folder is unlinked
        // instead of entered; an entry that has vanished is skipped.
        if (::fstatat(dirFd, name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISDIR(info.st_mode)) {
            // O_NOFOLLOW refuses the entry if it was replaced by a link between fstatat and
            // openat.
            const Fd inner(::openat(dirFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (inner.get() < 0)
                continue;
            // The subfolder is emptied first because AT_REMOVEDIR removes only an empty folder;
            // `keep` applies only at the top level.
            removeContents(inner.get());
            ::unlinkat(dirFd, name.constData(), AT_REMOVEDIR);
        } else {
            ::unlinkat(dirFd, name.constData(), 0);
        }
    }
}

void reportSync(const QString &path)
{
    if (syncObserver())
        syncObserver()(path);
}

// Flushes a file, or a folder with every file and folder in it, links not followed.
int syncTree(int fd, const QString &path)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return errno;
    if (S_ISDIR(info.st_mode)) {
        for (const QByteArray &name : namesIn(fd)) {
            // O_NONBLOCK lets a FIFO inside be opened without waiting; O_NOFOLLOW makes a link
            // fail with ELOOP.
            const Fd inner(::openat(fd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
            if (inner.get() < 0) {
                if (errno == ELOOP)
                    continue; // a link: its own entry reaches the disk with the folder
                return errno;
            }
            // The first entry that fails to flush stops the walk, and its errno is returned.
            if (const int error = syncTree(inner.get(), path + QLatin1Char('/') + QFile::decodeName(name)))
                return error;
        }
    } else if (!S_ISREG(info.st_mode)) {
        // A FIFO, device or socket is neither flushed nor reported, and counts as success.
        return 0;
    }
    // A folder is flushed only after everything in it.
    if (::fsync(fd) != 0)
        return errno;
    reportSync(path);
    return 0;
}

int openAndSync(const QString &path, bool whole)
{
    const Fd fd(::open(encoded(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0)
        return errno;
    // With `whole`, a folder is flushed with everything under it; otherwise only the one file or
    // folder named.
    if (whole)
        return syncTree(fd.get(), path);
    if (::fsync(fd.get()) != 0)
        return errno;
    reportSync(path);
    return 0;
}

// Tries a non-blocking exclusive flock every 5 ms until it succeeds or `wait` has passed; a wait
// of zero still gets one attempt, and any error other than a busy lock or an interruption ends it
// at once.
bool tryLock(int fd, std::chrono::milliseconds wait)
{
    const auto until = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return false;
        if (std::chrono::steady_clock::now() >= until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

bool carriesMarkText(int fd)
{
    char bytes[512];
    const ssize_t got = ::pread(fd, bytes, sizeof bytes, 0);
    // A mark counts only if its whole content equals kMarkText: a longer file reads more bytes
    // than the text has and is rejected.
    return got == kMarkText.size() && QByteArray::fromRawData(bytes, static_cast<qsizetype>(got)) == kMarkText;
}

int renameNoReplace(const QByteArray &from, const QByteArray &to)
{
    // RENAME_NOREPLACE has the kernel refuse with EEXIST in one step when the target exists.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system that cannot promise "no replace": look first, then rename.
    struct stat info {};
    // lstat, so that even a dangling link at the target counts as taken.
    if (::lstat(to.constData(), &info) == 0)
        return EEXIST;
    return std::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}

} // namespace

Folder::Folder(const QString &parent, const Seam &seam, std::chrono::milliseconds lockWait)
{
    // Up to 16 random names are tried; only EEXIST leads to another try, and any other mkdir error
    // stops at once.
    for (int attempt = 0; attempt < 16 && m_path.isEmpty(); ++attempt) {
        const QString path = QDir(parent).filePath(randomName());
        if (::mkdir(encoded(path).constData(), 0700) == 0)
            m_path = path;
        else if (errno != EEXIST)
            break;
    }
    if (m_path.isEmpty()) {
        // errno still holds the last mkdir error: the one that stopped the loop, or EEXIST after
        // 16 collisions.
        m_failure = systemFailure(errno, parent);
        return;
    }
    // The mark is written and locked under another name, and only then given its own: a
    // sweep never finds a mark that is not held yet.
    const QByteArray newMark = encoded(m_path) + '/' + kNewMarkName;
    // O_EXCL with O_NOFOLLOW refuses anything already under the temporary mark's name, a link
    // included.
    Fd mark(::open(newMark.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    // The error is either open's errno or writeAllTo's result; zero means the mark text is fully
    // written.
    if (const int error = mark.get() < 0 ? errno : writeAllTo(mark.get(), kMarkText)) {
        m_failure = systemFailure(error, m_path);
    } else {
        // beforeLock is called between writing and locking, with the path of the mark under its
        // temporary name.
        if (seam.beforeLock)
            seam.beforeLock(QFile::decodeName(newMark));
        // Failing to lock within lockWait gives ScratchBusy, with the folder as detail and the
        // wait in milliseconds as bound.
        if (!tryLock(mark.get(), lockWait)) {
            m_failure.what = Failure::What::ScratchBusy;
            m_failure.detail = m_path;
            m_failure.bound = lockWait.count();
        } else if (::rename(newMark.constData(), encoded(filePath(kMarkName)).constData()) != 0) {
            m_failure = systemFailure(errno, m_path);
        } else {
            // The descriptor stays open for the Folder's lifetime, since closing it would drop the
            // flock and let a sweep remove the folder.
            m_markFd = mark.release();
            return;
        }
    }
    ::unlink(newMark.constData());
    ::rmdir(encoded(m_path).constData());
}

Folder::~Folder()
{
    // A Folder that is not held has nothing to remove, because its constructor removed what it had
    // made.
    if (!held())
        return;
    // Still held while it is emptied: a sweep leaves it alone meanwhile.
    if (const Fd dir(::open(encoded(m_path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        dir.get() >= 0) {
        // The mark is kept until everything else is gone and is unlinked last, while its
        // descriptor still holds the lock.
        removeContents(dir.get(), encoded(kMarkName));
        ::unlinkat(dir.get(), encoded(kMarkName).constData(), 0);
    }
    ::rmdir(encoded(m_path).constData());
    ::close(m_markFd);
}

Failure Folder::failureFor(const QString &target) const
{
    // A system error becomes a write failure for the target; any other kind is copied with only
    // the path replaced.
    if (m_failure.what == Failure::What::System)
        return writeFailure(target, m_failure.errorNumber);
    Failure failure = m_failure;
    failure.path = target;
    return failure;
}

QString Folder::filePath(const QString &name) const
{
    return m_path + QLatin1Char('/') + name;
}

int Folder::moveOut(const QString &name, const QString &target, Placement placement, Durability durability) const
{
    // EBADF when there is no held folder to move from.
    if (!held())
        return EBADF;
    const QString from = filePath(name);
    if (durability == Durability::Synced) {
        // With Synced, the file and anything under it reach the disk before the rename, so the new
        // name never points at unflushed data.
        if (const int error = openAndSync(from, true))
            return error;
    }
    const QByteArray source = encoded(from);
    const QByteArray destination = encoded(target);
    // NoReplace fails with EEXIST when the target exists; Replace lets the rename swap it in one
    // step.
    if (placement == Placement::NoReplace) {
        if (const int error = renameNoReplace(source, destination))
            return error;
    } else if (std::rename(source.constData(), destination.constData()) != 0) {
        return errno;
    }
    // The folder's own entry for the new name; the folder's other files are not flushed.
    if (durability == Durability::Synced)
        return syncPath(QFileInfo(target).absolutePath());
    return 0;
}

void removeLeftovers(const QString &parent, const Seam &seam)
{
    // The parent is opened once and each entry is reached through it, so the folders checked are
    // the folders removed.
    const Fd parentFd(::open(encoded(parent).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (parentFd.get() < 0)
        return;
    for (const QByteArray &name : namesIn(parentFd.get())) {
        if (!isScratchName(name.constData()))
            continue;
        // O_DIRECTORY with O_NOFOLLOW skips a link named like a scratch folder, so the sweep never
        // follows it elsewhere.
        const Fd folder(::openat(parentFd.get(), name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (folder.get() < 0)
            continue; // a link, a file, or gone
        const Fd mark(
            ::openat(folder.get(), encoded(kMarkName).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat info {};
        if (mark.get() < 0 || ::fstat(mark.get(), &info) != 0 || !S_ISREG(info.st_mode) || !carriesMarkText(mark.get()))
            continue; // no owner mark: not the program's
        if (seam.beforeLock)
            seam.beforeLock(parent + QLatin1Char('/') + QFile::decodeName(name) + QLatin1Char('/') + kMarkName);
        // A lock that can be taken means no live Folder holds it; this sweep then keeps the lock
        // until `mark` is closed after the removal.
        if (::flock(mark.get(), LOCK_EX | LOCK_NB) != 0)
            continue; // its writer is at work
        removeContents(folder.get(), encoded(kMarkName));
        ::unlinkat(folder.get(), encoded(kMarkName).constData(), 0);
        ::unlinkat(parentFd.get(), name.constData(), AT_REMOVEDIR);
    }
}

int syncPath(const QString &path)
{
    // Flushes only the one file or folder, without descending into it.
    return openAndSync(path, false);
}

void observeSyncs(std::function<void(const QString &path)> observer)
{
    // Replaces any earlier observer; an empty function stops the reports.
    syncObserver() = std::move(observer);
}

} // namespace ScratchEntries
