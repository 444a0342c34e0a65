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
// executable stays executable. The source is opened once and must be a regular file of
// at most `maxSourceBytes` bytes. The copy is written in a scratch folder beside the
// output, flushed to the disk, renamed over the output and the folder flushed in turn:
// a failure leaves no partial file, whatever was at `outputPath` stays as it was until
// the rename replaces it whole, and success is reported only once the disk holds it.
FileCopyResult copyFileAtomically(const QString &sourcePath, const QString &outputPath, qint64 maxSourceBytes,
                                  const CopyAmendment &amend = {});
