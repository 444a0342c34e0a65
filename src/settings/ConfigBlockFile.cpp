#include "ConfigBlockFile.h"

#include "DefaultSettings.h"
#include "SettingsGrowth.h"

#include "FileWrite.h"
#include "RegularFile.h"

#include <cerrno>
#include <utility>

namespace {

ReadBlockResult failed(const Failure &failure)
{
    ReadBlockResult result;
    result.status = ReadBlockResult::Status::Failed;
    result.failure = failure;
    return result;
}

ReadBlockResult unreadable(const QString &path, const Failure &failure)
{
    return failed(whileDoing(failure, Failure::During::ReadingProgramFile, path));
}

} // namespace

ReadBlockResult readSettingsBlock(const QString &path, const ConfigBlock::ProgressReport &progress)
{
    const OpenedRegularFile opened = openRegularFile(path, kLargestCopyBytes);
    if (!opened.file)
        return unreadable(path, *opened.failure);
    return readSettingsBlock(*opened.file, path, progress);
}

ReadBlockResult readSettingsBlock(QFile &file, const QString &path, const ConfigBlock::ProgressReport &progress)
{
    ReadBlockResult result;
    if (!file.seek(0))
        return unreadable(path, systemFailure(EIO));
    errno = 0;
    const ConfigBlock::SearchResult search = ConfigBlock::findMarker(file, progress);
    // Qt's own text is English; the system's reason is said instead.
    if (search.unreadable)
        return unreadable(path, systemFailure(errno ? errno : EIO));
    if (!search.offset) {
        result.status = ReadBlockResult::Status::NotFound;
        return result;
    }
    std::optional<ProjectSettings> settings = ConfigBlock::readRecord(file, *search.offset + ConfigBlock::kMarkerSize);
    if (!settings)
        return failed(failureOf(Failure::What::BlockCutShort, path));
    // A block an older build wrote has no entry for a setting added since: it gets the default.
    ProjectSettings defaults;
    registerSettingKeys(defaults);
    applyDefaultSettings(defaults);
    SettingsGrowth::fillEntriesAddedLater(*settings, defaults);
    // Anything can write a block. One whose values name each other until a page would
    // outgrow the memory is as unusable as a damaged one. (Nothing else can be wrong with
    // what a block held: every byte reads as a character, and a field has at most 65,535.)
    StorableCheck check = checkStorable(*settings, SettingsOrigin::Block);
    if (!check.storable)
        return failed(failureOf(Failure::What::BlockRunsAway, path, check.problem));
    result.settings = std::move(*check.storable);
    result.status = ReadBlockResult::Status::Found;
    return result;
}

std::optional<Failure> writeSettingsBlock(QFile &file, const StorableSettings &settings)
{
    const ConfigBlock::SearchResult search = ConfigBlock::findMarker(file);
    if (search.unreadable)
        return failureOf(Failure::What::BlockNotSearched);
    const qint64 at = search.offset.value_or(file.size());
    const QByteArray block = ConfigBlock::marker() + ConfigBlock::encodeRecord(settings);
    if (const int error = writeAllAt(file, at, block))
        return systemFailure(error);
    return std::nullopt;
}
