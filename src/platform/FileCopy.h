#pragma once

#include <QFile>
#include <QString>

#include <functional>

struct FileCopyResult {
    bool ok = false;
    QString error; // names the file and the reason, for the participant
};

// Called with the finished copy (open for reading and writing) before it is put in
// place; returns the reason when it could not change the copy, an empty text otherwise.
using CopyAmendment = std::function<QString(QFile &copy)>;

// Copies `sourcePath` to `outputPath` with the source's permissions, so a copied
// executable stays executable. The copy is written beside the output under a hidden
// name and renamed over it at the end: a failure leaves no partial file, and whatever
// was at `outputPath` stays as it was until the rename replaces it whole.
FileCopyResult copyFileAtomically(const QString &sourcePath, const QString &outputPath,
                                  const CopyAmendment &amend = {});
