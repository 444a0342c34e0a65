#pragma once

#include "settings/DefaultSettings.h"
#include "settings/ProjectSettings.h"

// The settings of a copy without a block.
inline ProjectSettings defaultProjectSettings()
{
    ProjectSettings s;
    registerSettingKeys(s);
    applyDefaultSettings(s);
    return s;
}
