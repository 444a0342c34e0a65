#pragma once

#include "AdLines.h"
#include "SettingsTables.h"

// What the program knows for its whole run: filled at start-up, then read by everyone
// (the rebranding wizard alone writes MyLinkNew and MyLink1).
struct ProgramData {
    SettingsTables tables;
    AdList adList;
};
