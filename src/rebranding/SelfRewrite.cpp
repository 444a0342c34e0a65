#include "SelfRewrite.h"

#include "ConfiguredCopy.h"
#include "FileCopy.h"
#include "SettingsValidation.h"

#include <QCoreApplication>
#include <QDir>

namespace {

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

const QString kUnchanged = QStringLiteral("Программа осталась без изменений.");

void letPendingEventsRun()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

} // namespace

bool writeRebrandedCopy(const ProjectSettings &newSettings, const RebrandingFiles &files, ProcessControl &process,
                        UserNotifier &notifier)
{
    if (const auto problem = findUnstorableSetting(newSettings)) {
        notifier.showMessage(*problem + QStringLiteral("\nНичего не записано. ") + kUnchanged);
        return false;
    }
    // Every file of the program is opened and closed within one handler, so none is
    // open here. The copy replaces a temporary copy left from an earlier attempt.
    const CopyResult copy = writeConfiguredCopy(newSettings, files.mainFile, files.temporaryCopy);
    if (!copy.ok) {
        notifier.showMessage(QStringLiteral("Не удалось подготовить временную копию программы.\n") + copy.error +
                             QLatin1Char('\n') + kUnchanged);
        return false;
    }
    letPendingEventsRun();
    if (const QString reason = process.startDetached(files.temporaryCopy, {}); !reason.isEmpty()) {
        tryDeleteFile(files.temporaryCopy);
        notifier.showMessage(QStringLiteral("Не удалось запустить временную копию программы %1: %2\n")
                                 .arg(shown(files.temporaryCopy), reason) +
                             kUnchanged);
        return false;
    }
    process.endNow();
    return true;
}

void finishTempCopy(const RebrandingFiles &files, ProcessControl &process, UserNotifier &notifier,
                    const DeletionPatience &patience)
{
    if (!deleteCounterpart(files.mainFile, patience)) {
        notifier.showMessage(QStringLiteral("Не удалось удалить файл %1, поэтому перепрограммирование не завершено.\n"
                                            "Закройте программу, если она ещё открыта, и запустите %2, "
                                            "чтобы завершить его.")
                                 .arg(shown(files.mainFile), shown(files.temporaryCopy)));
        process.endNow();
        return;
    }
    const FileCopyResult copy = copyFileAtomically(files.temporaryCopy, files.mainFile);
    if (!copy.ok) {
        notifier.showMessage(copy.error + QStringLiteral("\nЗапустите %1 ещё раз, чтобы завершить "
                                                         "перепрограммирование.")
                                              .arg(shown(files.temporaryCopy)));
        process.endNow();
        return;
    }
    letPendingEventsRun();
    if (const QString reason = process.startDetached(files.mainFile, {QStringLiteral("CVT")}); !reason.isEmpty())
        notifier.showMessage(QStringLiteral("Новая программа записана, но запустить её не удалось: %1: %2\n"
                                            "Запустите её сами.")
                                 .arg(shown(files.mainFile), reason));
    process.endNow();
}

bool finishRebrandedFirstStart(const RebrandingFiles &files, ProcessControl &process, UserNotifier &notifier,
                               const DeletionPatience &patience)
{
    if (!deleteCounterpart(files.temporaryCopy, patience)) {
        notifier.showMessage(QStringLiteral("Не удалось удалить временную копию программы %1.\n"
                                            "Новый проект уже записан в %2. Удалите временную копию сами "
                                            "и запустите программу снова.")
                                 .arg(shown(files.temporaryCopy), shown(files.mainFile)));
        process.endNow();
        return false;
    }
    notifier.showMessage(QStringLiteral("Новый проект создан!"));
    return true;
}
