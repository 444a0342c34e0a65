/*
 * Chooses the settings for a start-up where the program keeps a rebranded copy in its working
 * folder, reading the copy while the splash shows progress. An absent copy falls back to the
 * installed program's own settings. An unreadable copy does too, with a notice. A readable copy
 * supplies the settings and button 15's caption. When updating is allowed and the copy's program
 * part differs, the copy is rewritten, and a failed rewrite only adds a notice.
 */
#include "CopySettingsStartup.h"

#include "FailureText.h"
#include "WorkingCopy.h"

#include <QDir>

namespace {

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString joined(const QString &first, const QString &second)
{
    // Inserts a line break only when both notices are non-empty: "A" and "" give "A", while "A"
    // and "B" give "A\nB".
    return first.isEmpty() || second.isEmpty() ? first + second : first + QLatin1Char('\n') + second;
}

} // namespace

SettingsStartup loadSettingsWithCopy(const QString &installedProgram, const QString &copy,
                                     StartupProgressDisplay &progress, CopyUpdate update)
{
    const WorkingCopyRead read =
        readWorkingCopy(copy, [&progress](int value) { showStartupProgress(progress, value); });
    if (read.status == WorkingCopyRead::Status::Absent)
        return loadProjectSettings(installedProgram, progress);
    if (read.status == WorkingCopyRead::Status::NotRead) {
        // The copy's notice goes first, followed by any notice the program's own settings
        // produced.
        SettingsStartup own = loadProjectSettings(installedProgram, progress);
        own.notice = joined(QStringLiteral("Копия программы %1 не прочитана: %2. Программа запущена "
                                           "с настройками установленной программы.")
                                .arg(shown(copy), describeFailure(*read.failure)),
                            own.notice);
        return own;
    }

    SettingsStartup result;
    result.blockFound = true;
    result.settings = read.settings;
    result.button15Caption = QStringLiteral("Всё о проекте на ")
                             + lookupSetting(result.settings, QStringLiteral("earn"));
    if (update == CopyUpdate::Allowed) {
        const ProgramPartComparison parts = compareProgramParts(installedProgram, *read.file);
        if (parts.differs) {
            // On failure, result.settings still holds the copy's settings, so the run continues
            // with them.
            if (const auto failure = rewriteWorkingCopy(installedProgram, copy, read.settings))
                result.notice = QStringLiteral(
                                    "Не удалось обновить копию программы %1 до установленной версии.\n%2\n"
                                    "Копия осталась прежней, программа работает с её настройками.")
                                    .arg(shown(copy), describeFailure(*failure));
        }
    }
    return result;
}
