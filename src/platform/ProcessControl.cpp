#include "ProcessControl.h"

#include <QFileInfo>
#include <QProcess>

#include <cstdio>
#include <cstdlib>

std::optional<Failure> SystemProcessControl::startDetached(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (process.startDetached())
        return std::nullopt;
    // Qt's own text is English: the reason is told from what the file is.
    using What = Failure::What;
    Failure failure;
    failure.path = program;
    const QFileInfo file(program);
    if (!file.exists())
        failure.what = What::ProgramMissing;
    else if (!file.isFile())
        failure.what = What::NotAProgramFile;
    else if (!file.isExecutable())
        failure.what = What::NotExecutable;
    else
        failure.what = What::StartRefused;
    return failure;
}

void SystemProcessControl::endNow()
{
    std::fflush(nullptr);
    std::_Exit(0);
}
