#pragma once

#include "ProjectSettings.h"

// How the table of settings grows without making the copies older builds wrote unreadable.
//
// Every block holds 31 entries. Entries 1..26 carry today's settings and are stored
// scrambled; entries 0 and 27..30 are written empty. A setting added later takes the next
// free entry, 27 first, and is stored as it is, never scrambled: an older build reads it
// as a text it has no key for and writes it back byte for byte (scrambled bytes could
// hold 0x98, which an older build refuses to store). A block written before the setting
// existed leaves its entry empty, key and value: such an entry reads as the setting's key
// with its default value.
namespace SettingsGrowth {

// Entries 1..26, and only these, are scrambled in every block, whatever the table grows to.
constexpr int kLastScrambledEntry = 26;
constexpr int kFirstAddedEntry = kLastScrambledEntry + 1;

// Entries from kFirstAddedEntry on that the block left empty and `defaults` has a key for
// take the entry of `defaults`. Entries a block filled, and entries 1..26, stay as read.
void fillEntriesAddedLater(ProjectSettings &fromBlock, const ProjectSettings &defaults);

} // namespace SettingsGrowth
