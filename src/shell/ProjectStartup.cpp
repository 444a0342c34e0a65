/*
 * Picks the settings the program starts with: the executable's own block when one is found,
 * otherwise the defaults, with a notice when reading failed. It then builds button 15's caption
 * from whichever settings were chosen.
 */
#include "ProjectStartup.h"

#include "ConfigBlockFile.h"
#include "DefaultSettings.h"
#include "FailureText.h"

#include <utility>

SettingsStartup loadProjectSettings(const QString &executablePath, StartupProgressDisplay &progress)
{
    SettingsStartup result;
    ReadBlockResult read =
        readSettingsBlock(executablePath, [&progress](int value) { showStartupProgress(progress, value); });
    result.blockFound = read.status == ReadBlockResult::Status::Found;
    if (result.blockFound) {
        result.settings = std::move(read.settings);
    } else {
        result.settings = defaultStorableSettings();
        // A block that is simply absent leaves no failure, so the defaults are used without a
        // notice.
        if (read.failure)
            result.notice = describeFailure(*read.failure)
                            + QStringLiteral(" Программа запущена с настройками по умолчанию.");
    }
    // The lookup runs on the chosen settings, so when there is no block the defaults supply the
    // address.
    const QString earn = lookupSetting(result.settings, QStringLiteral("earn"));
    result.button15Caption = QStringLiteral("Всё о проекте на ") + earn;
    return result;
}
