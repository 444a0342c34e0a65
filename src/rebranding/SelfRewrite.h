#pragma once

#include "CounterpartDeletion.h"
#include "HandOnPackaging.h"
#include "LinkOpener.h"
#include "ProcessControl.h"
#include "StorableSettings.h"
#include "RebrandingFiles.h"
#include "UserNotifier.h"

#include <functional>
#include <optional>

// The rebranding hands over through three processes, each learning its role from its
// own name and command line:
//   1. the running program writes the temporary copy with the new block, starts it, ends;
//   2. the temporary copy replaces the main file with itself, starts it with "CVT", ends;
//   3. the rebranded program removes the temporary copy, says so, and runs on.
// At every moment the folder holds a program that starts: the main file with the old
// block, the main file with the new block, or (between 2's delete and copy) only the
// temporary copy, whose start completes the rebranding.

// A program that runs from elsewhere (the installed program) has one process less: it
// writes the new main file into the working folder, starts itself again with "CVT" and
// ends; the program it started tells where the new file is.

// Bytes free for this user on the disk of a folder; nothing when that cannot be told.
using FreeSpaceProbe = std::function<std::optional<qint64>(const QString &folder)>;
std::optional<qint64> freeBytesIn(const QString &folder);

// What a rebranding's copy of `programSize` bytes needs free: the copy, the largest block
// it may carry, and a margin for the folder's own entries.
qint64 roomForCopy(qint64 programSize);

// Why the new program cannot be written, as far as can be told before the participant
// is promised a restart: the working folder cannot be made or takes no new files,
// something other than a file stands where the new one goes, or its disk has no room for
// the copy. Nothing when nothing does.
std::optional<Failure> whyRebrandingCannotWrite(const RebrandingFiles &files,
                                                const FreeSpaceProbe &freeSpace = &freeBytesIn);

// Process 1: writes the temporary copy carrying `newSettings`, hands over and ends the process.
// (A program from elsewhere writes the new main file instead and starts itself again.)
// Returns false when the program goes on unchanged, after the participant was told
// why: a temporary copy that could not be written or started (it is removed, the main
// file is untouched). The settings were checked where they were typed. Only a
// test's process control lets it return true, after the hand-over.
bool writeRebrandedCopy(const StorableSettings &newSettings, const RebrandingFiles &files, ProcessControl &process,
                        UserNotifier &notifier);

// Process 2. Always ends the process: after starting the rebranded program, or after
// telling the participant what stopped it, touching nothing further.
void finishTempCopy(const RebrandingFiles &files, ProcessControl &process, UserNotifier &notifier,
                    const DeletionPatience &patience = {});

// Process 3, started with "CVT": removes the temporary copy and shows "Новый проект
// создан!". Returns true when start-up goes on; when the temporary copy would not go,
// tells the participant which file, ends the process and returns false. A program
// from elsewhere first has `packaging` make the package to hand on from the new file,
// adds the package's path (or why there is none) and the new file's path to the message,
// and has `opener` open the working folder, so the participant sees what to hand on.
bool finishRebrandedFirstStart(const RebrandingFiles &files, ProcessControl &process, UserNotifier &notifier,
                               LinkOpener &opener, HandOnPackaging &packaging, const DeletionPatience &patience = {});

// The message of the rebranded program's first start; `package` is what became of the
// package to hand on (a program from elsewhere only).
QString newProjectMessage(const RebrandingFiles &files, const HandOnOutcome &package = {});
