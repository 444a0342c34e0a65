#pragma once

#include "ProjectSettings.h"

#include <optional>

// A stored setting is Windows-1251 text of at most 65,535 bytes, and its placeholders
// do not grow it beyond what a page can show. Returns a message naming the first entry
// that breaks this, so it is refused instead of being changed.
std::optional<QString> findUnstorableSetting(const ProjectSettings &settings);

// The same check for one value about to be stored under `key`.
std::optional<QString> checkStorableValue(const QString &key, const QString &value);
