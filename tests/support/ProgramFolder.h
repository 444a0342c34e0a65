#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <functional>

// A folder holding copies of the built program, for tests that run the real program
// as separate processes. The programs report their messages to a log file outside
// the folder (LARITON_MESSAGE_LOG) instead of showing boxes; every process whose
// executable lies in the folder is ended when the folder goes, including those that
// the programs started themselves.
// Processes whose executable, as /proc names it (also when its file was deleted or replaced
// while it ran), `matches`.
inline QList<qint64> processesWhere(const std::function<bool(qint64 pid, const QString &executable)> &matches)
{
    QList<qint64> found;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (isPid && matches(pid, QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid))))
            found << pid;
    }
    return found;
}

class ProgramFolder final {
public:
    static constexpr int kWaitMs = 90000;

    ProgramFolder()
    {
        QDir().mkpath(m_scratch.filePath(QStringLiteral("program")));
        m_path = m_scratch.filePath(QStringLiteral("program"));
        m_log = m_scratch.filePath(QStringLiteral("messages.log"));
        m_errors = m_scratch.filePath(QStringLiteral("errors.log"));
    }
    ~ProgramFolder() { endPrograms(); }
    ProgramFolder(const ProgramFolder &) = delete;
    ProgramFolder &operator=(const ProgramFolder &) = delete;

    bool isValid() const { return m_scratch.isValid(); }
    QString path() const { return m_path; }
    QString filePath(const QString &name) const { return QDir(m_path).filePath(name); }
    QString logPath() const { return m_log; }

    // The built program, as `name`, with its permissions.
    bool installProgram(const QString &name)
    {
        const QString target = filePath(name);
        QFile::remove(target);
        return QFile::copy(QStringLiteral(LARITON_EXECUTABLE), target);
    }

    // A copy of the built program carrying `settings` ("key=value" lines) in its block.
    bool installProgramWithSettings(const QString &name, const QString &settings)
    {
        const QString settingsFile = m_scratch.filePath(QStringLiteral("settings.txt"));
        QFile f(settingsFile);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        f.write(settings.toUtf8());
        f.close();
        QFile::remove(filePath(name));
        QProcess make;
        make.start(QStringLiteral(LARITON_EXECUTABLE), {QStringLiteral("--make-copy"), settingsFile, filePath(name)});
        return make.waitForFinished(kWaitMs) && make.exitStatus() == QProcess::NormalExit && make.exitCode() == 0;
    }

    // What `--print-settings` of the program `name` prints; empty when it did not run.
    QString printedSettings(const QString &name) const
    {
        QProcess print;
        print.start(filePath(name), {QStringLiteral("--print-settings")});
        if (!print.waitForFinished(kWaitMs) || print.exitStatus() != QProcess::NormalExit || print.exitCode() != 0)
            return {};
        return QString::fromUtf8(print.readAllStandardOutput());
    }

    // Starts the program `name` as a participant would, with the message log on.
    qint64 start(const QString &name, const QStringList &arguments = {})
    {
        QProcess process;
        process.setProgram(filePath(name));
        process.setArguments(arguments);
        process.setProcessEnvironment(programEnvironment());
        process.setStandardOutputFile(QProcess::nullDevice());
        // Kept for a failure's message: a program that ends without its message says why
        // there, and so do the programs it starts, which inherit it.
        process.setStandardErrorFile(m_errors, QIODevice::Append);
        qint64 pid = 0;
        return process.startDetached(&pid) ? pid : 0;
    }

    // The environment the programs run with; set it in this process too when the
    // first program is started by code under test.
    QProcessEnvironment programEnvironment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LARITON_MESSAGE_LOG"), m_log);
        return environment;
    }

    QStringList messages() const
    {
        QFile f(m_log);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    // What a failed wait should tell: the messages, the programs still running, the folder
    // and the end of what the programs wrote to their error output.
    QString state() const
    {
        QFile errors(m_errors);
        QByteArray tail;
        if (errors.open(QIODevice::ReadOnly)) {
            errors.seek(std::max<qint64>(0, errors.size() - 1500));
            tail = errors.readAll();
        }
        return QStringLiteral("messages: [%1]; programs running: %2; folder: [%3]; their error output ends: %4")
            .arg(messages().join(QStringLiteral(" | ")))
            .arg(runningPrograms().size())
            .arg(entries().join(QStringLiteral(", ")), QString::fromLocal8Bit(tail));
    }

    QStringList entries() const
    {
        return QDir(m_path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }

    // Processes whose executable lies in the folder, also when its file was deleted
    // or replaced while it ran.
    QList<qint64> runningPrograms() const
    {
        const QString prefix = QFileInfo(m_path).canonicalFilePath() + QLatin1Char('/');
        return processesWhere(
            [&prefix](qint64 pid, const QString &exe) { return exe.startsWith(prefix) && !isZombie(pid); });
    }

    // Ends every program of the folder; true when none is left.
    bool endPrograms()
    {
        for (const qint64 pid : runningPrograms())
            ::kill(static_cast<pid_t>(pid), SIGKILL);
        return QTest::qWaitFor([this] { return runningPrograms().isEmpty(); }, 20000);
    }

private:
    static bool isZombie(qint64 pid)
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return true;
        const QByteArray line = stat.readAll();
        const qsizetype close = line.lastIndexOf(')');
        return close < 0 || line.mid(close + 2, 1) == "Z";
    }

    QTemporaryDir m_scratch;
    QString m_path;
    QString m_log;
    QString m_errors;
};
