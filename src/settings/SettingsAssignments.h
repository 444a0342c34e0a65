#pragma once

#include "Failure.h"
#include "ProjectSettings.h"

#include <QByteArray>

#include <optional>

// The largest settings file worth reading: all 26 values at their longest (65,535
// characters, up to three bytes each in UTF-8) with their keys and line ends.
constexpr qint64 kMaxAssignmentsFileBytes = 26 * (3 * 65535 + 32);

// Applies "key=value" lines (UTF-8) to `settings`. The value is everything after the
// first "=", as it stands; empty lines are ignored; a line ends with LF, CR LF or CR.
// A key must be one of the table's keys 1..26. On any error `settings` is unchanged, and
// the failure gives the line's number (`count`) and the key or the settings check's words.
std::optional<Failure> applySettingAssignments(const QByteArray &utf8, ProjectSettings &settings);
