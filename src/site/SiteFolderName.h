#pragma once

#include <QString>

// What is wrong with a site folder's name (already trimmed, not empty), in words for the
// participant; empty when the name can be created inside `parentFolder` as it is.
// The name must be one plain entry of that folder: no separators, no control or
// invisible format characters, not "." or "..", and no longer than its file system allows.
QString siteFolderNameProblem(const QString &name, const QString &parentFolder);
