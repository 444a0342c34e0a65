#pragma once

#include "ConfigBlock.h"
#include "ProjectSettings.h"

#include <QFile>

struct ReadBlockResult {
    enum class Status { Found, NotFound, Unreadable, Damaged, RunsAway };
    Status status = Status::NotFound;
    StorableSettings settings; // the block's 31 entries, keys included, when Found
    QString problem;           // a sentence for the participant, for every status but Found and NotFound
};

// The largest copy of the program any file may be taken for: the largest program (this one
// is a few megabytes; a gigabyte leaves room for any build and padding) with the largest
// block after it. A larger file is refused before a byte of it is read.
constexpr qint64 kLargestProgramBytes = qint64(1) << 30;
constexpr qint64 kLargestBlockBytes = ConfigBlock::kMarkerSize + 62 * (2 + qint64(ConfigBlock::kMaxFieldBytes));
constexpr qint64 kLargestCopyBytes = kLargestProgramBytes + kLargestBlockBytes;

// The settings of the first block in the executable at `path`, reporting the search
// through `progress`. The file is opened once and must be a regular file of at most
// kLargestCopyBytes. Settings whose placeholders would run away are refused (RunsAway).
// Only a Found result carries settings; they are checked as a block's (storable as read)
// and can be written into another copy as they are.
ReadBlockResult readSettingsBlock(const QString &path, const ConfigBlock::ProgressReport &progress = {});

// The same from a file open for reading, positioned anywhere; `path` names it in messages.
ReadBlockResult readSettingsBlock(QFile &file, const QString &path, const ConfigBlock::ProgressReport &progress = {});

struct WriteBlockResult {
    bool ok = false;
    QString error;
};

// Writes `settings` as a block into `file` (open for reading and writing): over the
// first block found, or appended after the last byte. The file never gets shorter.
WriteBlockResult writeSettingsBlock(QFile &file, const StorableSettings &settings);
