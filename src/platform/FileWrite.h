#pragma once

#include <QByteArray>
#include <QFileDevice>

// Writes all of `bytes` at `offset` of the open `file` straight through its descriptor,
// so that a failure keeps the system's own errno: Qt's file classes report only English
// texts, and later calls of their own may change errno. Returns 0, or that errno.
// Afterwards the file's position is the end of what was written.
int writeAllAt(QFileDevice &file, qint64 offset, const QByteArray &bytes);

// Writes all of `bytes` to the descriptor `fd` at its position, continuing short writes, so
// a limit reached midway (a full disk, a size limit) gives its own reason. Returns 0, or
// the errno of the write that failed (ENOSPC when the system wrote nothing and said nothing).
int writeAllTo(int fd, const QByteArray &bytes);
