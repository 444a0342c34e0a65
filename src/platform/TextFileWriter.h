#pragma once

#include "Failure.h"

#include <QString>

#include <optional>

// Writes a text file the way the program stores every text it writes: Windows-1251,
// followed by one CR LF. The file is written in a scratch folder beside it, flushed and
// renamed over the old one, the folder flushed after, so a failed write never leaves a
// half-written file behind and success means the disk holds it. What killed writers
// left in that folder is removed first.
struct TextWriteResult {
    std::optional<Failure> failure; // why the file was not written; its path is the file's
    QString replacedCharacters;     // characters the code page could not hold, written as '?'
};

TextWriteResult writeTextFile(const QString &path, const QString &text);

// The bytes writeTextFile writes for `text`; the characters it could not hold go to `replaced`.
QByteArray textFileBytes(const QString &text, QString *replaced = nullptr);

// Writes `text` in UTF-8, the text encoding of this platform's editors, followed by one
// CR LF; replaced and flushed like writeTextFile. Returns why it could not, if it could not.
std::optional<Failure> writeUtf8TextFile(const QString &path, const QString &text);

// Like writeTextFile, also replacing the file atomically, but without waiting for the
// disk to hold it: for a file that only records what the program shows, written while
// the participant waits for the page. (Waiting for the disk takes tens of milliseconds
// on a busy machine; a record lost to a power cut costs nothing.)
// The record is written in a scratch folder like the others; leftovers are for the
// caller to sweep (once a run is enough for a file written at every page).
TextWriteResult writeRecordTextFile(const QString &path, const QString &text);

// Writes `bytes` to `path`, where nothing may be yet: for the files of a new folder that
// is renamed into place whole. Returns 0 or the errno of the step that failed.
int writeNewFile(const QString &path, const QByteArray &bytes);
