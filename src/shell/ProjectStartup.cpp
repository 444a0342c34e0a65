#include "ProjectStartup.h"

#include "ConfigBlockFile.h"
#include "DefaultSettings.h"

SettingsStartup loadProjectSettings(SettingsTables &tables, const QString &executablePath,
                                    StartupProgressDisplay &progress)
{
    SettingsStartup result;
    const ReadBlockResult read = readConfigBlock(tables, executablePath,
                                                 [&progress](int value) { showStartupProgress(progress, value); });
    result.blockFound = read.status == ReadBlockResult::Status::Found;
    if (!result.blockFound) {
        applyDefaultSettings(tables.MyLink);
        if (!read.problem.isEmpty())
            result.notice = read.problem + QStringLiteral(" Программа запущена с настройками по умолчанию.");
    }
    result.button15Caption = QStringLiteral("Всё о проекте на ") + lookupSetting(tables.MyLink, QStringLiteral("earn"));
    return result;
}
