/*
 * Looks programs up only in a fixed list of system folders and runs them as child processes with a
 * bare environment, a null standard input and a time limit. The exit code and both output streams
 * are gathered into a Run, and lastErrorLine turns a failed Run into a short reason for a message.
 */
#include "SystemTool.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

namespace SystemTool {

const QStringList &systemFolders()
{
    static const QStringList folders = {QStringLiteral("/usr/bin"), QStringLiteral("/bin"), QStringLiteral("/usr/sbin"),
                                        QStringLiteral("/sbin")};
    return folders;
}

QString find(const QString &name, const QStringList &folders)
{
    // Folders are tried in the given order, so a name in /usr/bin wins over the same name in /bin.
    // A folder, or a file without execute permission, is passed over.
    for (const QString &folder : folders) {
        const QFileInfo candidate(QDir(folder).filePath(name));
        if (candidate.isFile() && candidate.isExecutable())
            return candidate.filePath();
    }
    return {};
}

QString Run::lastErrorLine() const
{
    const QList<QByteArray> lines = errors.trimmed().split('\n');
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        if (!line->trimmed().isEmpty())
            return QString::fromLocal8Bit(line->trimmed());
    }
    // With no text on standard error, the reason comes from the flags, checked in this order, and
    // last from the exit code. That code is -1 after a crash or a kill.
    if (!started)
        return QStringLiteral("не запускается");
    if (!finished)
        return QStringLiteral("не завершилась вовремя");
    return QStringLiteral("код завершения %1").arg(exitCode);
}

Run run(const QString &program, const QStringList &arguments, std::chrono::milliseconds limit)
{
    QProcess process;
    // Built empty rather than copied from the caller's environment, so the tool sees only this
    // PATH and this locale.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), systemFolders().join(QLatin1Char(':')));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(QStringLiteral("/"));
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start();

    Run result;
    result.started = process.waitForStarted();
    if (!result.started)
        return result;
    result.finished = process.waitForFinished(static_cast<int>(limit.count()));
    if (!result.finished) {
        // The process is waited for again after the kill, so its exit status then reads as a crash
        // and exitCode below becomes -1.
        process.kill();
        process.waitForFinished();
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = process.readAllStandardOutput();
    result.errors = process.readAllStandardError();
    return result;
}

} // namespace SystemTool
