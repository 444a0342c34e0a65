#pragma once

#include "DefaultSettings.h"
#include "ProjectSettings.h"

// The settings of a copy without a block.
inline ProjectSettings defaultProjectSettings()
{
    ProjectSettings s;
    registerSettingKeys(s);
    applyDefaultSettings(s);
    return s;
}
