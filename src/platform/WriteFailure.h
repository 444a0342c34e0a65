#pragma once

#include "Failure.h"

#include <QString>

// Why a file at `path` could not be written, as far as the place tells: a folder in the
// way, a folder above that is missing, a file or not writable, a file protected from
// writing. `errorNumber` is the system's errno of the failure; it is what remains when
// the place tells nothing more specific. Asked at once, while the place is as it failed.
Failure writeFailure(const QString &path, int errorNumber);
