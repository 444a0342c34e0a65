/*
 * Deletes a file by retrying with pauses until it is gone or a deadline passes.
 */
#include "CounterpartDeletion.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

bool tryDeleteFile(const QString &path)
{
    return QFile::remove(path);
}

namespace {

bool present(const QString &path)
{
    const QFileInfo info(path);
    // A dangling symbolic link fails exists() but is still there to delete.
    return info.exists() || info.isSymLink();
}

} // namespace

bool deleteCounterpart(const QString &target, const DeletionPatience &patience)
{
    const QDeadlineTimer deadline(patience.giveUpAfter);
    while (present(target)) {
        tryDeleteFile(target);
        if (!present(target))
            return true;
        // Checked after each attempt, so even a zero limit gets one try.
        if (deadline.hasExpired())
            return false;
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
        QThread::msleep(static_cast<unsigned long>(patience.pause.count()));
    }
    return true;
}
