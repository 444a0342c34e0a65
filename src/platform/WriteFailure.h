#pragma once

#include <QString>

// Why a file at `path` could not be written, in words for the participant. `systemReason`
// is what the system said; it is used when nothing more specific can be found.
QString describeWriteFailure(const QString &path, const QString &systemReason);
