#pragma once

#include "ConfigBlock.h"
#include "SettingsTables.h"

#include <QFile>

struct ReadBlockResult {
    enum class Status { Found, NotFound, Unreadable, Damaged };
    Status status = Status::NotFound;
    QString problem; // a sentence for the participant, for Unreadable and Damaged
};

// Looks for the block in the executable at `path`; when found, loads it into MyLink
// (through MyLink1, unscrambled). MyLink is left untouched unless the status is Found.
ReadBlockResult readConfigBlock(SettingsTables &tables, const QString &path,
                                const ConfigBlock::ProgressReport &progress = {});

struct WriteBlockResult {
    bool ok = false;
    QString error;
};

// Writes MyLinkNew as a block into `file` (open for reading and writing): over the
// first block found, or appended after the last byte. The file never gets shorter.
// Refuses, writing nothing, when a setting cannot be stored.
WriteBlockResult writeConfigBlock(SettingsTables &tables, QFile &file);
