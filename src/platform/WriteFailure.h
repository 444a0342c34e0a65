#pragma once

#include <QString>

// Why a file at `path` could not be written, in words for the participant. `errorNumber`
// is the system's errno of the failure; it is used when nothing more specific can be found.
QString describeWriteFailure(const QString &path, int errorNumber);

// The system's reason for a failed file operation (an errno value), in Russian: the
// system's own texts are English and mean little to the participant.
QString describeSystemError(int errorNumber);
