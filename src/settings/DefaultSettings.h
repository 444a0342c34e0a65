#pragma once

#include "ProjectSettings.h"

// The settings of a copy that carries no configuration block.
void applyDefaultSettings(ProjectSettings &settings);
