#pragma once

#include "ProjectSettings.h"
#include "StorableSettings.h"

// The settings of a copy that carries no configuration block.
void applyDefaultSettings(ProjectSettings &settings);

// The keys with the defaults, as a copy without a block runs with them.
StorableSettings defaultStorableSettings();
