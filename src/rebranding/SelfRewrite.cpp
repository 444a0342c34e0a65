/*
 * Carries out the rebranding's file work across its processes and tells the participant of each
 * failure. whyRebrandingCannotWrite checks the folder, the target path and the free space before
 * any restart is promised. writeRebrandedCopy then writes a configured copy and starts it, ending
 * the process on success. finishTempCopy and finishRebrandedFirstStart run in the later processes;
 * each deletes the other process's file before going on.
 */
#include "SelfRewrite.h"

#include "ConfigBlockFile.h"
#include "ConfiguredCopy.h"
#include "FailureText.h"
#include "FileCopy.h"
#include "RegularFile.h"
#include "WorkingFolder.h"
#include "WorkingFolderChoice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <sys/statvfs.h>

namespace {

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

const QString kUnchanged = QStringLiteral("Программа осталась без изменений.");

// Handles queued events before the hand-over; this is skipped when no QCoreApplication exists,
// since there is then no event loop.
void letPendingEventsRun()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

// The program from elsewhere: the new main file written beside nothing that runs, then
// the program started again from where it is installed, never from the working folder
// (a home folder may be mounted without the right to run programs).
bool writeMainFileAndRestart(const StorableSettings &newSettings, const RebrandingFiles &files, ProcessControl &process,
                             UserNotifier &notifier)
{
    if (const auto failure = writeConfiguredCopy(newSettings, files.installedProgram, files.mainFile)) {
        notifier.showMessage(QStringLiteral("Не удалось записать новую программу.\n") + describeFailure(*failure)
                             + QLatin1Char('\n') + kUnchanged);
        return false;
    }
    letPendingEventsRun();
    // The restart passes exactly "CVT", which makes decideStartRole give the new process the
    // first-start role.
    if (const auto failure = process.startDetached(files.installedProgram, {QStringLiteral("CVT")})) {
        notifier.showMessage(QStringLiteral("Новая программа записана в %1, но запустить программу снова не удалось: "
                                            "%2\nЗакройте программу и запустите её снова.")
                                 .arg(shown(files.mainFile), describeFailure(*failure)));
        return false;
    }
    process.endNow();
    return true;
}

} // namespace

std::optional<qint64> freeBytesIn(const QString &folder)
{
    struct statvfs disk {};
    if (::statvfs(QFile::encodeName(folder).constData(), &disk) != 0)
        return std::nullopt;
    // f_bavail counts the blocks free to unprivileged users, in units of f_frsize; for example,
    // 1000 blocks of 4096 bytes give 4096000 bytes.
    return static_cast<qint64>(disk.f_bavail) * static_cast<qint64>(disk.f_frsize);
}

qint64 roomForCopy(qint64 programSize)
{
    constexpr qint64 kMargin = 1024 * 1024;
    // For example, a 5 MiB program needs 5 MiB, plus kLargestBlockBytes, plus 1 MiB free.
    return programSize + kLargestBlockBytes + kMargin;
}

std::optional<Failure> whyRebrandingCannotWrite(const RebrandingFiles &files, const FreeSpaceProbe &freeSpace)
{
    const WorkingFolder folder(files.folder);
    // Makes the working folder when it is missing; a failure there is returned unchanged.
    if (auto failure = folder.make())
        return failure;
    if (!canCreateFilesIn(files.folder))
        return failureOf(Failure::What::FolderTakesNoFiles, files.folder);
    // What is written first: the new main file, or the temporary copy that replaces it.
    const QString written = files.rewritesRunningProgram() ? files.temporaryCopy : files.mainFile;
    if (const auto failure = whyNotReplaceableByFile(written))
        return whileDoing(*failure, Failure::During::Writing, written);
    // Each step writes one new copy at a time (the temporary copy replaces the main file
    // only after the main file is gone), so room for one copy is enough.
    const QString source = files.rewritesRunningProgram() ? files.mainFile : files.installedProgram;
    // QFileInfo reports size 0 for a missing source, and the room asked for is then only the block
    // and the margin.
    const qint64 needed = roomForCopy(QFileInfo(source).size());
    // When the free space cannot be told, the check passes and writing goes ahead.
    if (const std::optional<qint64> free = freeSpace(files.folder); free && *free < needed) {
        Failure noRoom = failureOf(Failure::What::NoRoomForProgram, files.folder);
        // count holds the bytes needed and bound the bytes free, for the text describing the
        // failure.
        noRoom.count = needed;
        noRoom.bound = *free;
        return noRoom;
    }
    return std::nullopt;
}

bool writeRebrandedCopy(const StorableSettings &newSettings, const RebrandingFiles &files, ProcessControl &process,
                        UserNotifier &notifier)
{
    if (!files.rewritesRunningProgram())
        return writeMainFileAndRestart(newSettings, files, process, notifier);
    // Every file of the program is opened and closed within one handler, so none is
    // open here. The copy replaces a temporary copy left from an earlier attempt.
    if (const auto failure = writeConfiguredCopy(newSettings, files.mainFile, files.temporaryCopy)) {
        notifier.showMessage(QStringLiteral("Не удалось подготовить временную копию программы.\n")
                             + describeFailure(*failure) + QLatin1Char('\n') + kUnchanged);
        return false;
    }
    letPendingEventsRun();
    if (const auto failure = process.startDetached(files.temporaryCopy, {})) {
        // The temporary copy that would not start is removed, leaving the untouched main file as
        // the only program in the folder.
        tryDeleteFile(files.temporaryCopy);
        notifier.showMessage(QStringLiteral("Не удалось запустить временную копию программы %1: %2\n")
                                 .arg(shown(files.temporaryCopy), describeFailure(*failure))
                             + kUnchanged);
        return false;
    }
    process.endNow();
    return true;
}

void finishTempCopy(const RebrandingFiles &files, ProcessControl &process, UserNotifier &notifier,
                    const DeletionPatience &patience)
{
    // The main file must be gone before the copy takes its place; when it will not go, nothing
    // else is touched, and the message names the temporary copy as the program to run.
    if (!deleteCounterpart(files.mainFile, patience)) {
        notifier.showMessage(QStringLiteral("Не удалось удалить файл %1, поэтому перепрограммирование не завершено.\n"
                                            "Закройте программу, если она ещё открыта, и запустите %2, "
                                            "чтобы завершить его.")
                                 .arg(shown(files.mainFile), shown(files.temporaryCopy)));
        process.endNow();
        return;
    }
    // Between the delete above and this copy the folder holds only the temporary copy, so after a
    // failure here, starting that copy again finishes the job.
    if (const auto failure = copyFileAtomically(files.temporaryCopy, files.mainFile, kLargestCopyBytes)) {
        notifier.showMessage(describeFailure(*failure)
                             + QStringLiteral("\nЗапустите %1 ещё раз, чтобы завершить "
                                              "перепрограммирование.")
                                   .arg(shown(files.temporaryCopy)));
        process.endNow();
        return;
    }
    letPendingEventsRun();
    if (const auto failure = process.startDetached(files.mainFile, {QStringLiteral("CVT")}))
        notifier.showMessage(QStringLiteral("Новая программа записана, но запустить её не удалось: %1: %2\n"
                                            "Запустите её сами.")
                                 .arg(shown(files.mainFile), describeFailure(*failure)));
    // The process ends even when the start failed, because the main file with the new block is
    // already in place.
    process.endNow();
}

QString newProjectMessage(const RebrandingFiles &files, const HandOnOutcome &package)
{
    QString done = QStringLiteral("Новый проект создан!");
    // A rewritten running program, or a main file that is not there, gets the short message with
    // no paths.
    if (files.rewritesRunningProgram() || !QFileInfo(files.mainFile).isFile())
        return done;
    // Each path on a line of its own, so the box never breaks one in the middle of a name.
    const QString copy = QStringLiteral("Программа с Вашими ссылками:\n%1").arg(shown(files.mainFile));
    // Without a package, the copy's path is followed by the reason; with a package, the package's
    // path comes first.
    if (package.packagePath.isEmpty())
        return done + QLatin1Char('\n') + copy
               + QStringLiteral("\nПакет для раздачи не создан: %1.")
                     .arg(package.failure ? describeFailure(*package.failure) : QString());
    return done
           + QStringLiteral("\nРаздавайте этот пакет: он устанавливает программу с Вашими ссылками.\n%1\n")
                 .arg(shown(package.packagePath))
           + copy;
}

bool finishRebrandedFirstStart(const RebrandingFiles &files, ProcessControl &process, UserNotifier &notifier,
                               LinkOpener &opener, HandOnPackaging &packaging, const DeletionPatience &patience)
{
    // A temporary copy left behind would act as process 2 again when started, so this run stops
    // here until it is gone.
    if (!deleteCounterpart(files.temporaryCopy, patience)) {
        notifier.showMessage(QStringLiteral("Не удалось удалить временную копию программы %1.\n"
                                            "Новый проект уже записан в %2. Удалите временную копию сами "
                                            "и запустите программу снова.")
                                 .arg(shown(files.temporaryCopy), shown(files.mainFile)));
        process.endNow();
        return false;
    }
    // Only a program from elsewhere whose new main file exists gets a package and has its folder
    // opened; newProjectMessage uses the same test to choose its text.
    const bool handsOnCopy = !files.rewritesRunningProgram() && QFileInfo(files.mainFile).isFile();
    HandOnOutcome package;
    if (handsOnCopy)
        package = packaging.makeForCopy(files.folder, files.installedProgram, files.mainFile);
    notifier.showMessage(newProjectMessage(files, package));
    if (handsOnCopy)
        opener.shellOpen(files.folder);
    return true;
}
