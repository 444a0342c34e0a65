#pragma once

#include "ProjectSettings.h"

#include <QByteArray>

struct AssignmentsResult {
    bool ok = false;
    QString error; // names the line or the setting
};

// Applies "key=value" lines (UTF-8) to `settings`. The value is everything after the
// first "=", as it stands; empty lines are ignored; a line break may be LF or CR LF.
// A key must be one of the table's keys 1..26. On any error `settings` is unchanged.
AssignmentsResult applySettingAssignments(const QByteArray &utf8, ProjectSettings &settings);
