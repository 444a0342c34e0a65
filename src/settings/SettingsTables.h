#pragma once

#include "ProjectSettings.h"

// The three tables that live for the whole process.
struct SettingsTables {
    ProjectSettings MyLink;    // the current settings, read by everyone
    ProjectSettings MyLinkNew; // prepared by the rebranding wizard
    ProjectSettings MyLink1;   // work table, read from and written to the block
};

enum class SettingsTable { MyLink, MyLinkNew, MyLink1 };

// Copies `source` into MyLink1 (nothing when source is MyLink1), scrambles or
// unscrambles keys and values of entries 1..26 there, and copies MyLink1 into
// `destination` (nothing when destination is MyLink1).
//
// MyLink1 holds scrambled fields as byte strings; a QString carries them one byte
// per character through the program's total Windows-1251 decoding.
void transformSettings(SettingsTables &tables, SettingsTable source, SettingsTable destination);
