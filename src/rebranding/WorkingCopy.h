#pragma once

#include "ConfigBlock.h"
#include "ProjectSettings.h"

#include <QString>

// The rebranded copy that a program running from elsewhere (the installed program)
// keeps in its working folder as "lariton": the file the participant hands on. Its
// block holds the participant's settings, which that program starts with. The copy
// is only ever read, or rewritten whole; it is never started.

struct WorkingCopyRead {
    enum class Status {
        Absent,  // nothing of that name
        Read,    // a copy of this program: `settings` are its own
        NotRead, // damaged, or not a copy of this program: `reason` says which
    };
    Status status = Status::Absent;
    ProjectSettings settings;
    QString reason; // for the participant, without the path
};

// A copy of this program is a regular file, an executable, with a complete block
// whose keys are this program's own 26 keys in their order (a block scrambled with
// other keys, or written by anything else, does not give them back). `progress`
// follows the block search as start-up shows it.
WorkingCopyRead readWorkingCopy(const QString &path, const ConfigBlock::ProgressReport &progress = {});

struct ProgramPartComparison {
    bool differs = false;
    QString error; // set when either file could not be read: then nothing is known
};

// Whether everything before the block (the whole file when it has none) differs
// between the two files: after an upgrade the copy still carries the old program.
// The two may come in either order: the answer is the same.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a symmetric comparison
ProgramPartComparison compareProgramParts(const QString &installedProgram, const QString &copy);

// The copy becomes `installedProgram` with `settings` in its block, replaced in one
// step, so a failure leaves the copy exactly as it was. Returns the reason, for the
// participant, when it could not; empty on success.
QString rewriteWorkingCopy(const QString &installedProgram, const QString &copy, const ProjectSettings &settings);
