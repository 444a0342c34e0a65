#pragma once

#include "ConfigBlock.h"
#include "ProjectSettings.h"

#include <QFile>

struct ReadBlockResult {
    enum class Status { Found, NotFound, Unreadable, Damaged, RunsAway };
    Status status = Status::NotFound;
    ProjectSettings settings; // the block's 31 entries, keys included, when Found
    QString problem;          // a sentence for the participant, for every status but Found and NotFound
};

// The settings of the first block in the executable at `path`, reporting the search
// through `progress`. Settings whose placeholders would run away are refused (RunsAway). Only a Found result carries
// settings.
ReadBlockResult readSettingsBlock(const QString &path, const ConfigBlock::ProgressReport &progress = {});

struct WriteBlockResult {
    bool ok = false;
    QString error;
};

// Writes `settings` as a block into `file` (open for reading and writing): over the
// first block found, or appended after the last byte. The file never gets shorter.
// Refuses, writing nothing, when a setting cannot be stored.
WriteBlockResult writeSettingsBlock(QFile &file, const ProjectSettings &settings);
