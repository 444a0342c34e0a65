// The program as the package installs it: a build whose installed path is its own, so
// that it writes into "Ларитон" in the documents folder of a home of this test, uses the
// rebranded copy there, and restarts itself instead of starting the copy.

#include "FakeDesktopOpener.h"
#include "ProgramFolder.h"
#include "TestFiles.h"
#include "WebEngineTestMain.h"
#include "WizardDriver.h"
#include "Wait.h"

#include <QStandardPaths>

#include <csignal>

using namespace WizardDriver;

namespace {

const QString kInstalled = QStringLiteral(LARITON_INSTALLED_PROGRAM);

struct Run {
    int status = -1;
    QString out;
    QString err;
};

Run run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    Run result;
    if (!process.waitForFinished(ProgramFolder::kWaitMs) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.status = process.exitCode();
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// Processes of the installed program, and any program run from `folder`.
QList<qint64> programsOf(const QString &folder)
{
    const QString installed = QFileInfo(kInstalled).canonicalFilePath();
    const QString prefix = QFileInfo(folder).absoluteFilePath() + QLatin1Char('/');
    return processesWhere([&](qint64, const QString &exe) { return exe == installed || exe.startsWith(prefix); });
}

// Ends them; true when none is left.
bool endPrograms(const QString &folder)
{
    for (const qint64 pid : programsOf(folder))
        ::kill(static_cast<pid_t>(pid), SIGKILL);
    return QTest::qWaitFor([&] { return programsOf(folder).isEmpty(); }, 20000);
}

} // namespace

class InstalledProgramTest final : public QObject {
    Q_OBJECT

    // The restarted program opens the working folder; here nothing is opened.
    FakeDesktopOpener desktop;

    QString documents;
    QString working;
    QString copy;
    ProgramFolder scratch; // a settings file and the message log

    // A copy as the participant's earlier program wrote it: another build, so another
    // program part, carrying `settings`.
    bool writeOldCopy(const QString &settings)
    {
        QDir().mkpath(working);
        if (!scratch.installProgramWithSettings(QStringLiteral("old"), settings))
            return false;
        QFile::remove(copy);
        return QFile::rename(scratch.filePath(QStringLiteral("old")), copy);
    }

private slots:
    void initTestCase()
    {
        // The documents folder of this test's home, whatever the machine's desktop says.
        qunsetenv("XDG_CONFIG_HOME");
        documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QVERIFY(documents.startsWith(QDir::homePath()));
        working = QDir(documents).filePath(QStringLiteral("Ларитон"));
        copy = QDir(working).filePath(QStringLiteral("lariton"));
        QVERIFY(QFileInfo(kInstalled).isExecutable());
    }

    void cleanup()
    {
        QVERIFY(endPrograms(working));
        QDir(working).removeRecursively();
        QFile::remove(scratch.logPath());
    }

    // The command line reads the copy's settings and writes nothing, not even the folder.
    void theCommandLineShowsTheCopysSettings()
    {
        const Run without = run(kInstalled, {QStringLiteral("--print-settings")});
        QCOMPARE(without.status, 0);
        QVERIFY(without.out.contains(QStringLiteral("\nsoft=")));
        QVERIFY(!QFileInfo::exists(working));

        QVERIFY(writeOldCopy(QStringLiteral("earn=участник.example\n")));
        const QByteArray before = readFile(copy);
        const Run with = run(kInstalled, {QStringLiteral("--print-settings")});
        QCOMPARE(with.status, 0);
        QCOMPARE(with.out, run(copy, {QStringLiteral("--print-settings")}).out);
        QVERIFY(with.out.startsWith(QStringLiteral("earn=участник.example\n")));
        QCOMPARE(with.err, QString());
        QCOMPARE(readFile(copy), before);

        writeFile(copy, "not a program");
        const Run damaged = run(kInstalled, {QStringLiteral("--print-settings")});
        QCOMPARE(damaged.status, 0);
        QCOMPARE(damaged.out, without.out);
        QVERIFY2(damaged.err.contains(QStringLiteral("не прочитана")), qPrintable(damaged.err));
    }

    // Started from the menu: the copy of the older build is brought up to the installed
    // program with its own settings, and it is never started.
    void theWindowedStartBringsAnOldCopyUpToDate()
    {
        QVERIFY(writeOldCopy(QStringLiteral("earn=старый.example\nlink2=b.example\n")));
        const QString printedBefore = run(copy, {QStringLiteral("--print-settings")}).out;
        const QByteArray installed = readFile(kInstalled);
        QVERIFY(!readFile(copy).startsWith(installed));

        QProcess program;
        program.setProcessEnvironment(scratch.programEnvironment());
        program.start(kInstalled, {});
        QVERIFY(program.waitForStarted());
        QVERIFY(waitUntil([&] { return readFile(copy).startsWith(installed); }, ProgramFolder::kWaitMs));
        for (const qint64 pid : programsOf(working))
            QCOMPARE(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid)),
                     QFileInfo(kInstalled).canonicalFilePath());
        program.kill();
        program.waitForFinished();

        QCOMPARE(run(copy, {QStringLiteral("--print-settings")}).out, printedBefore);
        QCOMPARE(scratch.messages(), QStringList());
        QCOMPARE(QDir(working).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("lariton")});
    }

    // The wizard of the installed program writes "lariton" into the working folder and
    // the installed program comes back with the new links, saying where the copy is.
    void aRebrandingWritesTheCopyAndRestartsTheInstalledProgram()
    {
        qputenv("LARITON_MESSAGE_LOG", QFile::encodeName(scratch.logPath()));
        ProgramInProcess program(RebrandingFiles::inWorkingFolder(working, kInstalled));
        QVERIFY(program.startUp());
        QVERIFY(program.openWizard());
        QVERIFY(replaceField(program.mainWindow, "earn", QStringLiteral("мой.example/путь")));
        QVERIFY(program.clickStartButton());

        // Built here, not installed from its package: the copy is made, the package is not, and
        // the message says why.
        const QString created = QStringLiteral(
                                    "Новый проект создан!\\nПрограмма с Вашими ссылками:\\n%1\\nПакет для раздачи не "
                                    "создан: пакет можно сделать только из программы, установленной из пакета, а %2 "
                                    "не установлена из пакета.")
                                    .arg(copy, kInstalled);
        WAIT_VERIFY2(scratch.messages().contains(created), qPrintable(scratch.state()), ProgramFolder::kWaitMs);
        QCOMPARE(program.notifier.events, QStringList{Rebranding::kWarning});
        QCOMPARE(program.process.started, QStringList{kInstalled + QStringLiteral(" CVT")});
        QCOMPARE(scratch.messages(), QStringList{created});
        QCOMPARE(QDir(working).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("lariton")});
        const Run printed = run(copy, {QStringLiteral("--print-settings")});
        QVERIFY(printed.out.startsWith(QStringLiteral("earn=мой.example/путь\n")));
        QCOMPARE(run(kInstalled, {QStringLiteral("--print-settings")}).out, printed.out);
        // Nothing of the rebranding runs from the working folder.
        for (const qint64 pid : programsOf(working))
            QCOMPARE(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid)),
                     QFileInfo(kInstalled).canonicalFilePath());
        qunsetenv("LARITON_MESSAGE_LOG");
    }
};

LARITON_WEBENGINE_TEST_MAIN(InstalledProgramTest)
#include "tst_installed_program.moc"
