#pragma once

#include "Failure.h"
#include "StorableSettings.h"

#include <optional>

// Writes `outputPath`: a copy of the executable at `sourcePath` whose block carries
// `settings`, with the source's permissions. The output is replaced atomically, so a
// failure leaves no partial file and keeps whatever was there before. The output may
// not be the source itself. Returns why there is no copy, if there is none.
std::optional<Failure> writeConfiguredCopy(const StorableSettings &settings, const QString &sourcePath,
                                           const QString &outputPath);
