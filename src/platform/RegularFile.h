#pragma once

#include "Failure.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>
#include <optional>

// Files named on the command line may be anything the file system holds: a FIFO that
// would block a read for ever, an endless device, a device node that a rename would
// replace. These let only plain files through.

struct RegularFileRead {
    QByteArray bytes;
    std::optional<Failure> failure; // why nothing was read; its path is the file's
};

enum class Links { Follow, Refuse };

struct OpenedRegularFile {
    std::unique_ptr<QFile> file; // open for reading over the one descriptor; null on failure
    qint64 size = 0;
    unsigned permissions = 0;       // the mode's permission bits, as fstat gave them
    bool absent = false;            // nothing of that name (the failure is then the system's ENOENT)
    std::optional<Failure> failure; // set when `file` is not; its path is the file's
};

// Opens `path` once (O_NONBLOCK, so a FIFO cannot block; O_NOFOLLOW with Links::Refuse),
// and checks on that descriptor that it is a regular file of at most `maxBytes` bytes.
// Everything read afterwards goes through the file returned, never through the name
// again, so what was checked is what is read.
OpenedRegularFile openRegularFile(const QString &path, qint64 maxBytes, Links links = Links::Follow);

// Reads the whole of `path` when it is a regular file of at most `maxBytes` bytes.
// Never blocks on a FIFO or device: the type is checked on the opened descriptor
// before anything is read, and no more than `maxBytes` + 1 bytes are ever read.
RegularFileRead readRegularFile(const QString &path, qint64 maxBytes);

// Why `path` may not be replaced by a new file: it exists and is a folder, a device,
// a FIFO or a socket. Nothing when it is a regular file or does not exist.
std::optional<Failure> whyNotReplaceableByFile(const QString &path);
