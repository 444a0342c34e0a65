#pragma once

#include <QString>

// Writes a text file the way the program stores every text it writes: Windows-1251,
// followed by one CR LF. The file is replaced atomically, so a failed write never
// leaves a half-written file behind.
struct TextWriteResult {
    bool ok = false;
    QString error;              // the reason, readable by a participant, when !ok
    QString replacedCharacters; // characters the code page could not hold, written as '?'
};

TextWriteResult writeTextFile(const QString &path, const QString &text);

// Writes `text` in UTF-8, the text encoding of this platform's editors, followed by one
// CR LF; replaced atomically like writeTextFile. Returns the reason, readable by a
// participant, when it could not; empty on success.
QString writeUtf8TextFile(const QString &path, const QString &text);

// Writes `bytes` as they are, replacing the file atomically like writeTextFile. Returns
// the reason, readable by a participant, when it could not; empty on success.
QString writeBinaryFile(const QString &path, const QByteArray &bytes);

// Like writeTextFile, also replacing the file atomically, but without waiting for the
// disk to hold it: for a file that only records what the program shows, written while
// the participant waits for the page. (Waiting for the disk takes tens of milliseconds
// on a busy machine; a record lost to a power cut costs nothing.)
TextWriteResult writeRecordTextFile(const QString &path, const QString &text);
