#include "ConfigBlockFile.h"

#include "DefaultSettings.h"
#include "PlaceholderGrowth.h"
#include "SettingsGrowth.h"

#include "FileWrite.h"
#include "RegularFile.h"
#include "SettingsValidation.h"
#include "FailureText.h"

#include <QDir>

#include <cerrno>
#include <utility>

namespace {

QString unreadable(const QString &path, const QString &reason)
{
    return QStringLiteral("Не удалось прочитать файл программы %1 (%2).").arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

ReadBlockResult readSettingsBlock(const QString &path, const ConfigBlock::ProgressReport &progress)
{
    const OpenedRegularFile opened = openRegularFile(path, kLargestCopyBytes);
    if (!opened.file) {
        ReadBlockResult result;
        result.status = ReadBlockResult::Status::Unreadable;
        result.problem = unreadable(path, describeFailure(*opened.failure));
        return result;
    }
    return readSettingsBlock(*opened.file, path, progress);
}

ReadBlockResult readSettingsBlock(QFile &file, const QString &path, const ConfigBlock::ProgressReport &progress)
{
    ReadBlockResult result;
    if (!file.seek(0)) {
        result.status = ReadBlockResult::Status::Unreadable;
        result.problem = unreadable(path, describeSystemError(EIO));
        return result;
    }
    errno = 0;
    const ConfigBlock::SearchResult search = ConfigBlock::findMarker(file, progress);
    if (!search.error.isEmpty()) {
        // Qt's own text is English; the system's reason is said instead.
        result.status = ReadBlockResult::Status::Unreadable;
        result.problem = unreadable(path, describeSystemError(errno ? errno : EIO));
        return result;
    }
    if (!search.offset) {
        result.status = ReadBlockResult::Status::NotFound;
        return result;
    }
    std::optional<ProjectSettings> settings = ConfigBlock::readRecord(file, *search.offset + ConfigBlock::kMarkerSize);
    if (!settings) {
        result.status = ReadBlockResult::Status::Damaged;
        result.problem = QStringLiteral("Блок настроек в файле программы %1 повреждён: он обрывается на конце файла.")
                             .arg(QDir::toNativeSeparators(path));
        return result;
    }
    // A block an older build wrote has no entry for a setting added since: it gets the default.
    ProjectSettings defaults;
    registerSettingKeys(defaults);
    applyDefaultSettings(defaults);
    SettingsGrowth::fillEntriesAddedLater(*settings, defaults);
    // Anything can write a block. One whose values name each other until a page would
    // outgrow the memory is as unusable as a damaged one.
    if (const auto runaway = findRunawaySetting(*settings)) {
        result.status = ReadBlockResult::Status::RunsAway;
        result.problem = QStringLiteral("Блок настроек в файле программы %1 не годится. %2").arg(path, *runaway);
        return result;
    }
    result.settings = std::move(*settings);
    result.status = ReadBlockResult::Status::Found;
    return result;
}

WriteBlockResult writeSettingsBlock(QFile &file, const ProjectSettings &settings)
{
    WriteBlockResult result;
    if (const auto problem = findUnstorableSetting(settings)) {
        result.error = *problem;
        return result;
    }
    const ConfigBlock::SearchResult search = ConfigBlock::findMarker(file);
    if (!search.error.isEmpty()) {
        result.error = QStringLiteral("не удалось прочитать файл, чтобы найти в нём блок настроек");
        return result;
    }
    const qint64 at = search.offset.value_or(file.size());
    const QByteArray block = ConfigBlock::marker() + ConfigBlock::encodeRecord(settings);
    if (const int failure = writeAllAt(file, at, block)) {
        result.error = describeSystemError(failure);
        return result;
    }
    result.ok = true;
    return result;
}
