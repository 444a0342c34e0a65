#include "ScratchLeftover.h"

#include "ScratchEntries.h"

#include <QFile>

#include <sys/wait.h>
#include <unistd.h>

QString leaveKilledWritersFolder(const QString &parent, const QString &inside)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return {};
    const pid_t child = ::fork();
    if (child < 0)
        return {};
    if (child == 0) {
        ::close(channel[0]);
        // Never destroyed: _exit skips the destructor, as a kill does.
        auto *folder = new ScratchEntries::Folder(parent);
        if (folder->held()) {
            if (!inside.isEmpty()) {
                QFile file(folder->filePath(inside));
                if (file.open(QIODevice::WriteOnly))
                    file.write("partly written");
            }
            const QByteArray path = QFile::encodeName(folder->path());
            if (::write(channel[1], path.constData(), static_cast<size_t>(path.size())) < 0)
                ::_exit(1);
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    QByteArray path;
    char buffer[512];
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        path.append(buffer, got);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return QFile::decodeName(path);
}
