/*
 * Rebuilds an installed package's tree under a staging root for dpkg-deb. Each database path is
 * recreated with its mode: folders are made, links are recreated and regular files are copied and
 * checked against the installed MD5 sums. The program path is written through source.writeProgram
 * instead, and its settings block sets the new version. DEBIAN then receives the control-area
 * members, a control stanza with that version and the installed size, and a new md5sums file. The
 * first failure returns at once, leaving whatever was already staged in place.
 */
#include "PackageTree.h"

#include "ConfigBlock.h"
#include "HandOnVersion.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using What = Failure::What;

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

std::optional<Failure> makeFolder(const QString &path, mode_t mode)
{
    // An existing folder is accepted and still given the requested mode.
    if (::mkdir(encoded(path).constData(), 0700) != 0 && errno != EEXIST)
        return packageWriteFailure(path, errno);
    // Set apart from mkdir, whose mode the umask would cut.
    if (::chmod(encoded(path).constData(), mode) != 0)
        return packageWriteFailure(path, errno);
    return std::nullopt;
}

// Copies `from` to `to`, giving the MD5 sum of what was read.
std::optional<Failure> copyFile(const QString &from, const QString &to, QByteArray &md5)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return packageReadFailure(from, errno ? errno : EIO);
    QFile out(to);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return packageWriteFailure(to, errno ? errno : EIO);
    QCryptographicHash hash(QCryptographicHash::Md5);
    // Digests the bytes as they are read, so the sum describes the source file.
    QByteArray buffer(1024 * 1024, Qt::Uninitialized);
    for (;;) {
        const qint64 got = in.read(buffer.data(), buffer.size());
        if (got < 0)
            return packageReadFailure(from, EIO);
        if (got == 0)
            break;
        hash.addData(QByteArrayView(buffer.constData(), got));
        // errno is cleared first, so a value left by an earlier call is not blamed on this write.
        errno = 0;
        if (out.write(buffer.constData(), got) != got)
            return packageWriteFailure(to, errno ? errno : EIO);
    }
    errno = 0;
    if (!out.flush())
        return packageWriteFailure(to, errno ? errno : EIO);
    // Lowercase hex, the same form parseMd5sums stores, so the two sums compare directly.
    md5 = hash.result().toHex();
    return std::nullopt;
}

std::optional<QByteArray> md5Of(const QString &path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return std::nullopt;
    return hash.result().toHex();
}

// The settings block of the program written: from its marker to its end.
QByteArray blockOf(const QString &program)
{
    QFile file(program);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const ConfigBlock::SearchResult search = ConfigBlock::findMarker(file);
    // With no marker or a failed seek the block is empty, but a version is still derived from it.
    if (!search.offset || !file.seek(*search.offset))
        return {};
    return file.readAll();
}

qint64 kibibytes(qint64 bytes)
{
    // Rounds up: 1 byte and 1024 bytes are both 1 KiB, 1025 bytes is 2, and 0 stays 0.
    return (bytes + 1023) / 1024;
}

// A member of the control area by its name in the database: "lariton.postinst" and
// "lariton:amd64.postinst" are both "postinst".
QString controlMemberName(const QString &databasePath)
{
    const QString name = QFileInfo(databasePath).fileName();
    // A name with no dot is kept whole, since lastIndexOf gives -1.
    return name.mid(name.lastIndexOf(QLatin1Char('.')) + 1);
}

} // namespace

ControlStanza handOnControl(const ControlStanza &installed, const QString &version, qint64 installedSizeKiB)
{
    ControlStanza control = installed;
    // Drops the fields only the database keeps, then replaces Version and Installed-Size or
    // appends them.
    for (const char *databaseOnly : {"Status", "Config-Version", "Conffiles"})
        control.remove(QLatin1String(databaseOnly));
    control.set(QStringLiteral("Version"), version);
    control.set(QStringLiteral("Installed-Size"), QString::number(installedSizeKiB));
    return control;
}

StagedTree stagePackageTree(const PackageSource &source, const QString &stagingRoot)
{
    StagedTree result;
    const auto fail = [&result](Failure failure) {
        result.failure = std::move(failure);
        return result;
    };
    if (auto problem = makeFolder(stagingRoot, 0755))
        return fail(*problem);

    QByteArray md5sums;
    qint64 sizeKiB = 0;
    for (const QString &path : source.installed.paths) {
        // Database paths are absolute, so "/usr/bin/x" under the file root "/r" is read from
        // "/r/usr/bin/x".
        const QString from = source.fileRoot + path;
        const QString to = stagingRoot + path;
        struct stat info {};
        // lstat, so a link is recreated as a link and not followed.
        if (::lstat(encoded(from).constData(), &info) != 0)
            return fail(errno == ENOENT ? failureOf(What::InstalledFileMissing, path)
                                        : packageReadFailure(from, errno));
        // Paths come parents first; a parent listed by no package is made as dpkg would.
        if (!QDir().mkpath(QFileInfo(to).path()))
            return fail(packageWriteFailure(QFileInfo(to).path(), errno ? errno : EIO));
        // Keeps the setuid, setgid and sticky bits along with the permissions.
        const mode_t mode = info.st_mode & 07777;
        if (S_ISDIR(info.st_mode)) {
            if (auto problem = makeFolder(to, mode))
                return fail(*problem);
            // Each folder and each link adds one KiB to Installed-Size.
            ++sizeKiB;
        } else if (S_ISLNK(info.st_mode)) {
            QByteArray raw(4096, '\0');
            const ssize_t length = ::readlink(encoded(from).constData(), raw.data(), static_cast<size_t>(raw.size()));
            if (length < 0)
                return fail(packageReadFailure(from, errno));
            // readlink writes no terminator; truncating to the returned length keeps only the
            // target.
            raw.truncate(length);
            if (::symlink(raw.constData(), encoded(to).constData()) != 0)
                return fail(packageWriteFailure(to, errno));
            ++sizeKiB;
        } else if (S_ISREG(info.st_mode)) {
            QByteArray md5;
            // The program is written, not copied; its sum is read back from the written file, and
            // its block gives the version.
            if (path == source.programPath) {
                if (auto failure = source.writeProgram(to))
                    return fail(*failure);
                const auto sum = md5Of(to);
                if (!sum)
                    return fail(packageReadFailure(to, EIO));
                md5 = *sum;
                result.version = handOnVersion(source.installed.control.value(QStringLiteral("Version")), blockOf(to));
            } else {
                if (auto problem = copyFile(from, to, md5))
                    return fail(*problem);
                // A copy whose sum differs from the database's sum fails; a file with no database
                // sum is copied unchecked.
                const auto installedSum = source.installed.md5sums.constFind(path);
                if (installedSum != source.installed.md5sums.cend() && *installedSum != md5)
                    return fail(failureOf(What::InstalledFileChanged, path));
            }
            // The mode is set after writing, because the file was created with default
            // permissions.
            if (::chmod(encoded(to).constData(), mode) != 0)
                return fail(packageWriteFailure(to, errno));
            sizeKiB += kibibytes(QFileInfo(to).size());
            // Adds a line such as "DIGEST  usr/bin/x", the path without its leading slash, the
            // form parseMd5sums reads.
            md5sums += md5 + "  " + encoded(path.mid(1)) + '\n';
        } else {
            return fail(failureOf(What::OddFileType, path));
        }
    }
    // The version stays empty only when the program path was never staged as a regular file.
    if (result.version.isEmpty())
        return fail(failureOf(What::NotFromPackage, source.programPath));

    const QString debian = stagingRoot + QStringLiteral("/DEBIAN");
    if (auto problem = makeFolder(debian, 0755))
        return fail(*problem);
    for (const QString &member : source.installed.controlMembers) {
        QByteArray ignored;
        const QString to = debian + QLatin1Char('/') + controlMemberName(member);
        if (auto problem = copyFile(member, to, ignored))
            return fail(*problem);
        // A member is executable in DEBIAN exactly when its database file has the owner's execute
        // bit; others get 0644.
        if (::chmod(encoded(to).constData(), QFileInfo(member).permissions() & QFileDevice::ExeOwner ? 0755 : 0644)
            != 0)
            return fail(packageWriteFailure(to, errno));
    }
    const struct {
        const char *name;
        QByteArray bytes;
    } written[] = {{"control", handOnControl(source.installed.control, result.version, sizeKiB).toBytes()},
                   {"md5sums", md5sums}};
    for (const auto &file : written) {
        const QString to = debian + QLatin1Char('/') + QLatin1String(file.name);
        QFile out(to);
        errno = 0;
        // NewOnly makes a control or md5sums file that is already there a failure, and flush
        // confirms the bytes were handed on.
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly) || out.write(file.bytes) != file.bytes.size()
            || !out.flush())
            return fail(packageWriteFailure(to, errno ? errno : EIO));
        out.close();
        if (::chmod(encoded(to).constData(), 0644) != 0)
            return fail(packageWriteFailure(to, errno));
    }
    return result;
}
