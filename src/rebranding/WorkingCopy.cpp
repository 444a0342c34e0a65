/*
 * Reads and checks a rebranded copy's settings, and compares the program parts of two files.
 * readWorkingCopy opens the copy once as a regular file, requires an ELF start, reads its block
 * and checks its keys, turning each block failure into a failure about the copy. On success the
 * open file is kept in the result. compareProgramParts compares two files byte for byte up to each
 * one's block marker, so copies that differ only in settings compare equal.
 */
#include "WorkingCopy.h"

#include "ConfigBlockFile.h"
#include "ConfiguredCopy.h"

#include "RegularFile.h"

#include <QFile>

#include <cerrno>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// The only two places that read or write a block here.
ReadBlockResult readBlock(QFile &file, const QString &path, StorableSettings &settings,
                          const ConfigBlock::ProgressReport &progress)
{
    ReadBlockResult read = readSettingsBlock(file, path, progress);
    // The settings are moved out whatever the status, so the caller's settings hold whatever the
    // read produced.
    settings = std::move(read.settings);
    return read;
}

std::optional<Failure> writeCopy(const QString &source, const QString &output, const StorableSettings &settings)
{
    return writeConfiguredCopy(settings, source, output);
}

bool hasThisProgramsKeys(const ProjectSettings &settings)
{
    const auto &keys = settingKeys();
    for (int i = ProjectSettings::kFirst; i <= ProjectSettings::kLast; ++i) {
        // The keys must match settingKeys() position by position, entry kFirst against index 0 and
        // so on; a single mismatch rejects the block.
        if (settings[i].key != keys[static_cast<std::size_t>(i - ProjectSettings::kFirst)])
            return false;
    }
    return true;
}

bool startsAsAnExecutable(QFile &file)
{
    // Reads four bytes from the file's current position and compares them with the ELF signature;
    // a shorter read never matches.
    return file.read(4)
           == QByteArray(
               "\x7F"
               "ELF",
               4);
}

// Where the program part of `file` ends: at its block, or at its end.
std::optional<qint64> programPartSize(QFile &file)
{
    const ConfigBlock::SearchResult search = ConfigBlock::findMarker(file);
    if (search.unreadable)
        return std::nullopt;
    // When no marker is found, the whole file is the program part.
    return search.offset.value_or(file.size());
}

} // namespace

WorkingCopyRead readWorkingCopy(const QString &path, const ConfigBlock::ProgressReport &progress)
{
    WorkingCopyRead result;
    // Once, without following a link: a FIFO, a device or a huge sparse file of that name
    // is refused on the descriptor before anything is read.
    OpenedRegularFile opened = openRegularFile(path, kLargestCopyBytes, Links::Refuse);
    // A missing copy returns before the status is set to NotRead, so the caller can tell an absent
    // copy from one that failed to read.
    if (opened.absent)
        return result;
    result.status = WorkingCopyRead::Status::NotRead;
    if (!opened.file) {
        result.failure = opened.failure;
        return result;
    }
    const auto notRead = [&result, &path](Failure::What what) {
        result.failure = failureOf(what, path);
        return result;
    };
    QFile &file = *opened.file;
    if (!startsAsAnExecutable(file))
        return notRead(Failure::What::CopyNotAProgram);

    const ReadBlockResult read = readBlock(file, path, result.settings, progress);
    switch (read.status) {
    case ReadBlockResult::Status::Found:
        break;
    case ReadBlockResult::Status::NotFound:
        return notRead(Failure::What::CopyWithoutBlock);
    case ReadBlockResult::Status::Failed:
        // Said of the copy, whose path the caller names: not of a program file.
        if (read.failure->what == Failure::What::BlockCutShort)
            return notRead(Failure::What::CopyBlockCutShort);
        if (read.failure->what == Failure::What::BlockRunsAway)
            return notRead(Failure::What::CopySettingsRunAway);
        return notRead(Failure::What::CopyUnreadable);
    }
    // A block in the right format but with keys of another program is refused rather than read as
    // this program's settings.
    if (!hasThisProgramsKeys(result.settings))
        return notRead(Failure::What::CopyForeignBlock);
    result.status = WorkingCopyRead::Status::Read;
    // The descriptor that passed these checks travels with the result instead of the path being
    // opened again.
    result.file = std::shared_ptr<QFile>(std::move(opened.file));
    return result;
}

ProgramPartComparison compareProgramParts(const QString &installedProgram, QFile &b)
{
    ProgramPartComparison result;
    const OpenedRegularFile installed = openRegularFile(installedProgram, kLargestCopyBytes);
    if (!installed.file) {
        result.failure = installed.failure;
        return result;
    }
    // Which of the two failed to read matters to nobody: nothing is known either way.
    const auto unreadable = [&result, &installedProgram] {
        result.failure = failureOf(Failure::What::CopyUnreadable, installedProgram);
        return result;
    };
    QFile &a = *installed.file;
    // Rewinds both files, since the caller's file may already have been read.
    if (!a.seek(0) || !b.seek(0))
        return unreadable();
    const std::optional<qint64> sizeA = programPartSize(a);
    const std::optional<qint64> sizeB = programPartSize(b);
    if (!sizeA || !sizeB)
        return unreadable();
    // Program parts of different sizes already differ, so no bytes need to be read.
    if (*sizeA != *sizeB) {
        result.differs = true;
        return result;
    }
    // Rewound again, because the marker search may have moved both positions.
    if (!a.seek(0) || !b.seek(0))
        return unreadable();
    constexpr qint64 kChunk = qint64{1024} * 1024;
    for (qint64 left = *sizeA; left > 0;) {
        const qint64 want = std::min(left, kChunk);
        const QByteArray partA = a.read(want);
        const QByteArray partB = b.read(want);
        // Compares in 1 MiB chunks; a 2.5 MiB part takes reads of 1, 1 and 0.5 MiB from each file,
        // and any short read counts as unreadable.
        if (partA.size() != want || partB.size() != want)
            return unreadable();
        if (partA != partB) {
            result.differs = true;
            return result;
        }
        left -= want;
    }
    // Reaching the end leaves differs false with no failure, meaning the program parts are the
    // same.
    return result;
}

std::optional<Failure> rewriteWorkingCopy(const QString &installedProgram, const QString &copy,
                                          const StorableSettings &settings)
{
    return writeCopy(installedProgram, copy, settings);
}
