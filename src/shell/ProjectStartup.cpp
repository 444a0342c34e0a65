#include "ProjectStartup.h"

#include "ConfigBlockFile.h"
#include "DefaultSettings.h"
#include "PlaceholderGrowth.h"

SettingsStartup loadProjectSettings(SettingsTables &tables, const QString &executablePath,
                                    StartupProgressDisplay &progress)
{
    SettingsStartup result;
    const ProjectSettings registered = tables.MyLink;
    ReadBlockResult read = readConfigBlock(tables, executablePath,
                                           [&progress](int value) { showStartupProgress(progress, value); });
    // Anything can write a block. One whose values name each other until a page would
    // outgrow the memory is as unusable as a damaged one.
    if (read.status == ReadBlockResult::Status::Found) {
        if (const auto runaway = findRunawaySetting(tables.MyLink)) {
            tables.MyLink = registered;
            read.status = ReadBlockResult::Status::Damaged;
            read.problem = QStringLiteral("Блок настроек в файле программы %1 не годится. %2").arg(executablePath, *runaway);
        }
    }
    result.blockFound = read.status == ReadBlockResult::Status::Found;
    if (!result.blockFound) {
        applyDefaultSettings(tables.MyLink);
        if (!read.problem.isEmpty())
            result.notice = read.problem + QStringLiteral(" Программа запущена с настройками по умолчанию.");
    }
    result.button15Caption = QStringLiteral("Всё о проекте на ") + lookupSetting(tables.MyLink, QStringLiteral("earn"));
    return result;
}
