#include "ProcessControl.h"

#include <QProcess>

#include <cstdio>
#include <cstdlib>

QString SystemProcessControl::startDetached(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (process.startDetached())
        return {};
    return process.errorString();
}

void SystemProcessControl::endNow()
{
    std::fflush(nullptr);
    std::_Exit(0);
}
