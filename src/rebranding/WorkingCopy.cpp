#include "WorkingCopy.h"

#include "ConfigBlockFile.h"
#include "ConfiguredCopy.h"

#include "RegularFile.h"
#include "FailureText.h"

#include <QFile>

#include <cerrno>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// The only two places that read or write a block here.
ReadBlockResult readBlock(QFile &file, const QString &path, ProjectSettings &settings,
                          const ConfigBlock::ProgressReport &progress)
{
    ReadBlockResult read = readSettingsBlock(file, path, progress);
    settings = std::move(read.settings);
    return read;
}

CopyResult writeCopy(const QString &source, const QString &output, const ProjectSettings &settings)
{
    return writeConfiguredCopy(settings, source, output);
}

bool hasThisProgramsKeys(const ProjectSettings &settings)
{
    const auto &keys = settingKeys();
    for (int i = ProjectSettings::kFirst; i <= ProjectSettings::kLast; ++i) {
        if (settings[i].key != keys[static_cast<std::size_t>(i - ProjectSettings::kFirst)])
            return false;
    }
    return true;
}

bool startsAsAnExecutable(QFile &file)
{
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
    if (!search.error.isEmpty())
        return std::nullopt;
    return search.offset.value_or(file.size());
}

} // namespace

WorkingCopyRead readWorkingCopy(const QString &path, const ConfigBlock::ProgressReport &progress)
{
    WorkingCopyRead result;
    // Once, without following a link: a FIFO, a device or a huge sparse file of that name
    // is refused on the descriptor before anything is read.
    OpenedRegularFile opened = openRegularFile(path, kLargestCopyBytes, Links::Refuse);
    if (opened.absent)
        return result;
    result.status = WorkingCopyRead::Status::NotRead;
    if (!opened.file) {
        result.reason = describeFailure(*opened.failure);
        return result;
    }
    QFile &file = *opened.file;
    if (!startsAsAnExecutable(file)) {
        result.reason = QStringLiteral("это не программа");
        return result;
    }

    const ReadBlockResult read = readBlock(file, path, result.settings, progress);
    switch (read.status) {
    case ReadBlockResult::Status::Found:
        break;
    case ReadBlockResult::Status::NotFound:
        result.reason = QStringLiteral("в ней нет блока настроек, это не копия этой программы");
        return result;
    case ReadBlockResult::Status::Failed:
        if (read.failure->what == Failure::What::BlockCutShort)
            result.reason = QStringLiteral("её блок настроек повреждён: он обрывается на конце файла");
        else if (read.failure->what == Failure::What::BlockRunsAway)
            result.reason = QStringLiteral(
                "её настройки ссылаются друг на друга так много раз, что страницы не уместились бы в памяти");
        else
            result.reason = QStringLiteral("файл не читается");
        return result;
    }
    if (!hasThisProgramsKeys(result.settings)) {
        result.reason = QStringLiteral("её блок настроек записан не этой программой или повреждён");
        return result;
    }
    result.status = WorkingCopyRead::Status::Read;
    result.file = std::shared_ptr<QFile>(std::move(opened.file));
    return result;
}

ProgramPartComparison compareProgramParts(const QString &installedProgram, QFile &b)
{
    ProgramPartComparison result;
    const OpenedRegularFile installed = openRegularFile(installedProgram, kLargestCopyBytes);
    if (!installed.file) {
        result.error = describeFailure(*installed.failure);
        return result;
    }
    QFile &a = *installed.file;
    if (!a.seek(0) || !b.seek(0)) {
        result.error = QStringLiteral("файл не читается");
        return result;
    }
    const std::optional<qint64> sizeA = programPartSize(a);
    const std::optional<qint64> sizeB = programPartSize(b);
    if (!sizeA || !sizeB) {
        result.error = QStringLiteral("файл не читается");
        return result;
    }
    if (*sizeA != *sizeB) {
        result.differs = true;
        return result;
    }
    if (!a.seek(0) || !b.seek(0)) {
        result.error = QStringLiteral("файл не читается");
        return result;
    }
    constexpr qint64 kChunk = qint64{1024} * 1024;
    for (qint64 left = *sizeA; left > 0;) {
        const qint64 want = std::min(left, kChunk);
        const QByteArray partA = a.read(want);
        const QByteArray partB = b.read(want);
        if (partA.size() != want || partB.size() != want) {
            result.error = QStringLiteral("файл не читается");
            return result;
        }
        if (partA != partB) {
            result.differs = true;
            return result;
        }
        left -= want;
    }
    return result;
}

QString rewriteWorkingCopy(const QString &installedProgram, const QString &copy, const ProjectSettings &settings)
{
    const CopyResult written = writeCopy(installedProgram, copy, settings);
    return written.ok ? QString() : written.error;
}
