#pragma once

#include "Failure.h"

#include <QString>

#include <optional>

// What is wrong with a site folder's name (already trimmed, not empty); nothing when the
// name can be created inside `parentFolder` as it is.
// The name must be one plain entry of that folder: no separators, no control or
// invisible format characters, not "." or "..", and no longer than its file system allows.
std::optional<Failure> siteFolderNameFailure(const QString &name, const QString &parentFolder);
