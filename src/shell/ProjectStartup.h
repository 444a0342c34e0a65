#pragma once

#include "StorableSettings.h"

#include "ProjectSettings.h"
#include "StartupProgress.h"

struct SettingsStartup {
    StorableSettings settings; // what the program runs with: a block's, or the defaults
    bool blockFound = false;
    QString button15Caption; // "Всё о проекте на " + earn
    QString notice;          // for the participant when the block could not be used
};

// The settings of the executable's block, or the defaults when it has none or it cannot
// be used, reporting the search through `progress`. A block with empty values keeps them
// empty, and its keys are taken as they are.
SettingsStartup loadProjectSettings(const QString &executablePath, StartupProgressDisplay &progress);
