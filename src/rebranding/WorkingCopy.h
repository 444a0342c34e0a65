#pragma once

#include "ConfigBlock.h"
#include "Failure.h"
#include "StorableSettings.h"

#include <QFile>
#include <QString>

#include <memory>
#include <optional>

// The rebranded copy that a program running from elsewhere (the installed program)
// keeps in its working folder as "lariton": the file the participant hands on. Its
// block holds the participant's settings, which that program starts with. The copy
// is only ever read, or rewritten whole; it is never started.

struct WorkingCopyRead {
    enum class Status {
        Absent,  // nothing of that name
        Read,    // a copy of this program: `settings` are its own
        NotRead, // damaged, or not a copy of this program: `failure` says which
    };
    Status status = Status::Absent;
    StorableSettings settings;      // checked as a block's: written back as they are
    std::optional<Failure> failure; // when NotRead; its sentence leaves the path to the caller
    // The copy as it was opened and checked, when Read: whatever is read of it later goes
    // through this, never through its name again.
    std::shared_ptr<QFile> file;
};

// A copy of this program is a regular file (not a link) of at most kLargestCopyBytes, an
// executable, with a complete block whose keys are this program's own 26 keys in their
// order (a block scrambled with other keys, or written by anything else, does not give
// them back). The copy is opened once, checked on that descriptor and read through it.
// `progress` follows the block search as start-up shows it.
WorkingCopyRead readWorkingCopy(const QString &path, const ConfigBlock::ProgressReport &progress = {});

struct ProgramPartComparison {
    bool differs = false;
    std::optional<Failure> failure; // set when either file could not be read: then nothing is known
};

// Whether everything before the block (the whole file when it has none) differs
// between the installed program and the copy as readWorkingCopy opened it: after an
// upgrade the copy still carries the old program.
ProgramPartComparison compareProgramParts(const QString &installedProgram, QFile &copy);

// The copy becomes `installedProgram` with `settings` in its block, replaced in one
// step, so a failure leaves the copy exactly as it was. Returns why it could not, if it
// could not.
std::optional<Failure> rewriteWorkingCopy(const QString &installedProgram, const QString &copy,
                                          const StorableSettings &settings);
