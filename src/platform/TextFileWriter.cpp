/*
 * Writes text files by encoding the text (Windows-1251 through Cp1251::encode, or UTF-8) and
 * adding one CR LF, creating the bytes in a held scratch folder beside the target and renaming
 * them over it. writeTextFile and writeUtf8TextFile first sweep the target folder's leftovers and
 * then replace with Synced durability; writeRecordTextFile skips the sweep and uses Unsynced.
 * writeNewFile only creates a fresh file, without any scratch folder. Every failed replacement is
 * turned into a Failure by writeFailure, while the place is still as it failed.
 */
#include "TextFileWriter.h"

#include "Cp1251.h"
#include "FileWrite.h"
#include "RegularFile.h"
#include "ScratchEntries.h"
#include "WriteFailure.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Creates `path` with `mode` (before the umask) and writes `bytes` into it; 0 or errno.
int createWithContents(const QString &path, const QByteArray &bytes, mode_t mode, bool exactMode)
{
    // O_EXCL together with O_NOFOLLOW makes the open fail when anything, a link included, is
    // already at `path`, so nothing existing is ever written through.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0)
        return errno;
    // The mode given to open is cut by the umask; fchmod sets it exactly. For example, an old mode
    // of 0664 under umask 022 would come out as 0644 without it.
    int error = exactMode && ::fchmod(fd, mode) != 0 ? errno : 0;
    if (error == 0)
        error = writeAllTo(fd, bytes);
    // A close error counts only when no earlier step failed, so the first error is the one
    // returned.
    if (::close(fd) != 0 && error == 0)
        error = errno;
    return error;
}

// `path` replaced by a file holding `bytes`, written in a scratch folder beside it; the
// new file keeps the old one's permissions. Returns why it could not, if it could not.
std::optional<Failure> replaceFile(const QString &path, const QByteArray &bytes, ScratchEntries::Durability durability)
{
    // A folder at the target is reported as EISDIR before any scratch folder is made.
    if (QFileInfo(path).isDir())
        return writeFailure(path, EISDIR);
    if (auto failure = whyNotReplaceableByFile(path))
        return failure;
    const QFileInfo target(path);
    // The scratch folder lies in the target's own folder, so the rename in moveOut stays on one
    // file system. Its destructor removes whatever is left, such as the written file when moveOut
    // failed.
    const ScratchEntries::Folder scratch(target.absolutePath());
    if (!scratch.held())
        return scratch.failureFor(path);
    struct stat old {};
    // stat follows links, so for a link the kept permissions are those of the file it names. When
    // nothing is there, the new file gets 0666 under the umask.
    const bool replacing = ::stat(QFile::encodeName(path).constData(), &old) == 0;
    const QString name = target.fileName();
    // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
    // file-type bits of st_mode.
    int error = createWithContents(scratch.filePath(name), bytes, replacing ? old.st_mode & 07777 : 0666, replacing);
    if (error == 0)
        error = scratch.moveOut(name, path, ScratchEntries::Placement::Replace, durability);
    if (error)
        return writeFailure(path, error);
    return std::nullopt;
}

TextWriteResult writeText(const QString &path, const QString &text, ScratchEntries::Durability durability)
{
    TextWriteResult result;
    // textFileBytes runs before replaceFile, so replacedCharacters is filled even when the write
    // then fails.
    result.failure = replaceFile(path, textFileBytes(text, &result.replacedCharacters), durability);
    return result;
}

} // namespace

QByteArray textFileBytes(const QString &text, QString *replaced)
{
    QByteArray bytes = Cp1251::encode(text, replaced);
    // The CR LF is added after encoding, so even an empty text gives a two-byte file.
    bytes.append("\r\n");
    return bytes;
}

TextWriteResult writeTextFile(const QString &path, const QString &text)
{
    ScratchEntries::removeLeftovers(QFileInfo(path).absolutePath());
    return writeText(path, text, ScratchEntries::Durability::Synced);
}

std::optional<Failure> writeUtf8TextFile(const QString &path, const QString &text)
{
    ScratchEntries::removeLeftovers(QFileInfo(path).absolutePath());
    return replaceFile(path, text.toUtf8() + "\r\n", ScratchEntries::Durability::Synced);
}

TextWriteResult writeRecordTextFile(const QString &path, const QString &text)
{
    // No sweep happens here, so Unsynced writes stay fast.
    return writeText(path, text, ScratchEntries::Durability::Unsynced);
}

int writeNewFile(const QString &path, const QByteArray &bytes)
{
    // The file is created with 0666 under the umask. It fails with EEXIST when anything is already
    // at `path`.
    return createWithContents(path, bytes, 0666, false);
}
