#pragma once

#include "Failure.h"

#include <QString>

// How a package to hand on fails to read or write one of its files: the failure says it
// within the sentence about the package ("не удалось прочитать …", "не удалось записать …").
// A write is explained by the place at once, while the staging folder is still there.
Failure packageReadFailure(const QString &path, int errorNumber);
Failure packageWriteFailure(const QString &path, int errorNumber);
