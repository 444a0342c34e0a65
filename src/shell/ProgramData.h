#pragma once

#include "AdLines.h"
#include "ProjectSettings.h"

// What the program knows for its whole run: filled once at start-up, then only read.
struct ProgramData {
    ProjectSettings settings;
    AdList adList;
};
