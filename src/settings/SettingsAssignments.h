#pragma once

#include "Failure.h"
#include "ProjectSettings.h"
#include "StorableSettings.h"

#include <QByteArray>

#include <optional>

// The largest settings file worth reading: all 26 values at their longest (65,535
// characters, up to three bytes each in UTF-8) with their keys and line ends.
constexpr qint64 kMaxAssignmentsFileBytes = 26 * (3 * 65535 + 32);

struct AssignmentsResult {
    std::optional<StorableSettings> settings; // `base` with the lines applied, checked, on success
    std::optional<Failure> failure;           // otherwise: the line's number (`count`), the key or the check's words
};

// Applies "key=value" lines (UTF-8) to `base`. The value is everything after the first
// "=", as it stands; empty lines are ignored; a line ends with LF, CR LF or CR; a later
// line for the same key wins. A key must be one of the table's keys 1..26. The result is
// checked for storability once, and a value that cannot be stored is named by its line.
AssignmentsResult applySettingAssignments(const QByteArray &utf8, const ProjectSettings &base);
