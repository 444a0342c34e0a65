#pragma once

#include "ConfigBlock.h"
#include "Failure.h"
#include "ProjectSettings.h"

#include <QFile>

#include <optional>

struct ReadBlockResult {
    enum class Status {
        Found,
        NotFound,
        Failed // unreadable (ReadingProgramFile), cut short (BlockCutShort) or running away (BlockRunsAway)
    };
    Status status = Status::NotFound;
    StorableSettings settings;      // the block's 31 entries, keys included, when Found
    std::optional<Failure> failure; // when Failed
};

// The largest copy of the program any file may be taken for: the largest program (this one
// is a few megabytes; a gigabyte leaves room for any build and padding) with the largest
// block after it. A larger file is refused before a byte of it is read.
constexpr qint64 kLargestProgramBytes = qint64(1) << 30;
constexpr qint64 kLargestBlockBytes = ConfigBlock::kMarkerSize + 62 * (2 + qint64(ConfigBlock::kMaxFieldBytes));
constexpr qint64 kLargestCopyBytes = kLargestProgramBytes + kLargestBlockBytes;

// The settings of the first block in the executable at `path`, reporting the search
// through `progress`. The file is opened once and must be a regular file of at most
// kLargestCopyBytes. Settings whose placeholders would run away are refused (BlockRunsAway).
// Only a Found result carries settings; they are checked as a block's (storable as read)
// and can be written into another copy as they are.
ReadBlockResult readSettingsBlock(const QString &path, const ConfigBlock::ProgressReport &progress = {});

// The same from a file open for reading, positioned anywhere; `path` names it in messages.
ReadBlockResult readSettingsBlock(QFile &file, const QString &path, const ConfigBlock::ProgressReport &progress = {});

// Writes `settings` as a block into `file` (open for reading and writing): over the
// first block found, or appended after the last byte. The file never gets shorter.
// Returns why it did not write, if it did not.
std::optional<Failure> writeSettingsBlock(QFile &file, const StorableSettings &settings);
