#pragma once

#include "Failure.h"

#include <QFile>
#include <QString>

#include <functional>
#include <optional>

// Called with the finished copy (open for reading and writing) before it is put in
// place; returns why it could not change the copy, if it could not.
using CopyAmendment = std::function<std::optional<Failure>(QFile &copy)>;

// Copies `sourcePath` to `outputPath` with the source's permissions, so a copied
// executable stays executable. The source is opened once and must be a regular file of
// at most `maxSourceBytes` bytes. The copy is written in a scratch folder beside the
// output, flushed to the disk, renamed over the output and the folder flushed in turn:
// a failure leaves no partial file, whatever was at `outputPath` stays as it was until
// the rename replaces it whole, and success is reported only once the disk holds it.
// Returns why there is no copy, if there is none: the failure names the file it concerns.
std::optional<Failure> copyFileAtomically(const QString &sourcePath, const QString &outputPath, qint64 maxSourceBytes,
                                          const CopyAmendment &amend = {});
