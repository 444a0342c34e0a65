/*
 * Starts programs detached through QProcess and, when a start fails, looks at the file to give a
 * reason of the program's own. Ends this process without unwinding.
 */
#include "ProcessControl.h"

#include <QFileInfo>
#include <QProcess>

#include <cstdio>
#include <cstdlib>

// The checks go from broadest to narrowest: a missing path, then a folder or other non-file, then
// no execute permission. StartRefused covers a file that passes all three.
Failure whyNotStarted(const QString &program)
{
    using What = Failure::What;
    const QFileInfo file(program);
    if (!file.exists())
        return failureOf(What::ProgramMissing, program);
    if (!file.isFile())
        return failureOf(What::NotAProgramFile, program);
    if (!file.isExecutable())
        return failureOf(What::NotExecutable, program);
    return failureOf(What::StartRefused, program);
}

std::optional<Failure> SystemProcessControl::startDetached(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (process.startDetached())
        return std::nullopt;
    return whyNotStarted(program);
}

void SystemProcessControl::endNow()
{
    // Every C stdio stream is flushed first, since _Exit skips the flushing that exit would do.
    std::fflush(nullptr);
    std::_Exit(0);
}
