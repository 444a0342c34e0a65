#include "FileWrite.h"

#include <cerrno>
#include <unistd.h>

int writeAllAt(QFileDevice &file, qint64 offset, const QByteArray &bytes)
{
    // Whatever Qt still buffers goes first, so the file holds what the caller wrote before.
    if (!file.flush())
        return errno ? errno : EIO;
    const int fd = file.handle();
    if (fd < 0)
        return EBADF;
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t wrote = ::pwrite(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done),
                                       static_cast<off_t>(offset + done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote < 0)
            return errno;
        if (wrote == 0)
            return ENOSPC;
        done += wrote;
    }
    // Qt's idea of the position and its read buffer follow the descriptor again.
    file.seek(offset + bytes.size());
    return 0;
}

int writeAllTo(int fd, const QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t wrote = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return wrote < 0 ? errno : ENOSPC;
        done += wrote;
    }
    return 0;
}
