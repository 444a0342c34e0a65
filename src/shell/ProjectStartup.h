#pragma once

#include "SettingsTables.h"
#include "StartupProgress.h"

struct SettingsStartup {
    bool blockFound = false;
    QString button15Caption; // "Всё о проекте на " + earn
    QString notice;          // for the participant when the block could not be used
};

// Fills MyLink from the executable's block, or with the defaults when it has none or
// it cannot be used, reporting the search through `progress`; expects the keys to be
// registered already. A block with empty values keeps them empty.
SettingsStartup loadProjectSettings(SettingsTables &tables, const QString &executablePath,
                                    StartupProgressDisplay &progress);
