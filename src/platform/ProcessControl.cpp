#include "ProcessControl.h"

#include <QFileInfo>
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
    // Qt's own text is English: the reason is told from what the file is.
    const QFileInfo file(program);
    if (!file.exists())
        return QStringLiteral("файл программы не найден");
    if (!file.isFile())
        return QStringLiteral("это не файл программы");
    if (!file.isExecutable())
        return QStringLiteral("файлу не разрешено запускаться как программе");
    return QStringLiteral(
        "система не дала запустить программу (возможно, папку смонтировали без права запуска "
        "программ или не хватает памяти)");
}

void SystemProcessControl::endNow()
{
    std::fflush(nullptr);
    std::_Exit(0);
}
