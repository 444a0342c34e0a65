#pragma once

#include "ProjectStartup.h"

// Whether start-up may bring the rebranded copy up to the installed program: the
// windowed start does; the command line writes nothing it was not asked to.
enum class CopyUpdate { Allowed, NotAllowed };

// Settings at start-up of a program that runs from elsewhere (the installed program)
// and keeps its rebranded copy `copy` in the working folder:
// - no copy there: the program's own block, or the defaults;
// - a copy of this program: its settings, and with `update` allowed, a copy carrying
//   another program part (after an upgrade) is rewritten as the installed program
//   with the copy's own block; when that fails the copy stays and is still used;
// - anything else there: the program's own settings, and a notice that the copy was
//   not read.
SettingsStartup loadSettingsWithCopy(const QString &installedProgram, const QString &copy,
                                     StartupProgressDisplay &progress, CopyUpdate update);
