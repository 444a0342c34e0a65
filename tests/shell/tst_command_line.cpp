#include "TestSettings.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

Run run(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(60000))
        qFatal("program did not finish");
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

QString printed(const ProjectSettings &s)
{
    QString text;
    for (int i = ProjectSettings::kFirst; i <= ProjectSettings::kLast; ++i)
        text += s[i].key + QLatin1Char('=') + s[i].value + QLatin1Char('\n');
    return text;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    const QString exe = QStringLiteral(LARITON_EXECUTABLE);

    QString writeSettings(const QString &name, const QByteArray &content)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write settings file");
        f.write(content);
        return path;
    }

private slots:
    void builtProgramCarriesNoMarker()
    {
        const QByteArray image = readAll(exe);
        QVERIFY(image.size() > 10000);
        QVERIFY(!image.contains(QByteArray("INFA") + '>'));
    }

    void printSettingsShowsTheDefaults()
    {
        const Run r = run(exe, {"--print-settings"});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, printed(defaultProjectSettings()));
        QCOMPARE(r.err, QString());
    }

    void helpAndVersion()
    {
        const Run help = run(exe, {"--help"});
        QCOMPARE(help.exitCode, 0);
        QVERIFY(help.out.contains("--make-copy"));
        const Run version = run(exe, {"--version"});
        QCOMPARE(version.exitCode, 0);
        QVERIFY(version.out.contains("5.0.1"));
    }

    void makeCopyCarriesEveryValue()
    {
        const QByteArray changes = "earn=мой-проект.рф/старт\n"
                                   "\n"
                                   "email=\r\n"
                                   "earnp=a.ru/?x=1=2&y=%EMAIL%\n"
                                   "text1=  пробелы  \n"
                                   "nizrec=Диски (дёшево)(shop.ru/a)Второй(b.ru)хвост\n";
        ProjectSettings expected = defaultProjectSettings();
        setSetting(expected, "earn", QStringLiteral("мой-проект.рф/старт"));
        setSetting(expected, "email", QString());
        setSetting(expected, "earnp", QStringLiteral("a.ru/?x=1=2&y=%EMAIL%"));
        setSetting(expected, "text1", QStringLiteral("  пробелы  "));
        setSetting(expected, "nizrec", QStringLiteral("Диски (дёшево)(shop.ru/a)Второй(b.ru)хвост"));

        const QString copy = dir.filePath("copy");
        const Run made = run(exe, {"--make-copy", writeSettings("changes.txt", changes), copy});
        QCOMPARE(made.err, QString());
        QCOMPARE(made.exitCode, 0);
        QCOMPARE(run(copy, {"--print-settings"}).out, printed(expected));

        // A copy of the copy starts from the copy's settings and rewrites its block in place.
        const QString second = dir.filePath("second");
        QCOMPARE(run(copy, {"--make-copy", writeSettings("more.txt", "bxod=bx.ru\n"), second}).exitCode, 0);
        setSetting(expected, "bxod", "bx.ru");
        QCOMPARE(run(second, {"--print-settings"}).out, printed(expected));
        QCOMPARE(QFileInfo(second).size(), QFileInfo(copy).size());
    }

    void makeCopyKeepsThePermissions()
    {
        const QString own = dir.filePath("own");
        QVERIFY(QFile::copy(exe, own));
        const auto perms = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup;
        QVERIFY(QFile::setPermissions(own, perms));
        const QString out = dir.filePath("own-copy");
        QCOMPARE(run(own, {"--make-copy", writeSettings("none.txt", ""), out}).exitCode, 0);
        QCOMPARE(QFileInfo(out).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), perms);
    }

    void badInputWritesNothing_data()
    {
        QTest::addColumn<QByteArray>("settings"); // empty QByteArray(): file missing
        QTest::addColumn<QString>("output");      // relative to the test folder
        QTest::addColumn<QString>("mentioned");   // what the error line must name

        QTest::newRow("unknown key") << QByteArray("earn=a\nlink5=b\n") << "out" << "link5";
        QTest::newRow("upper-case key") << QByteArray("EARN=a\n") << "out" << "EARN";
        QTest::newRow("line without =") << QByteArray("earn=a\n\nearnd\n") << "out" << "строка 3";
        QTest::newRow("outside the code page") << QByteArray("soft=a\nearn=x☺\n") << "out" << "earn";
        QTest::newRow("too long") << QByteArray("nizrec=" + QByteArray(65536, 'x')) << "out" << "nizrec";
        QTest::newRow("not UTF-8") << QByteArray("earn=\xff\xfe\n") << "out" << "UTF-8";
        QTest::newRow("settings file missing") << QByteArray() << "out" << "missing.txt";
        QTest::newRow("output folder is a file") << QByteArray("earn=a\n") << "blocker/out" << "blocker";
        QTest::newRow("output is a folder") << QByteArray("earn=a\n") << "folder" << "folder";
    }

    void badInputWritesNothing()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QString, output);
        QFETCH(QString, mentioned);
        QTemporaryDir here;
        QFile blocker(here.filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(QDir(here.path()).mkdir("folder"));
        const QString settingsPath = settings.isNull() ? here.filePath("missing.txt") : here.filePath("s.txt");
        if (!settings.isNull()) {
            QFile f(settingsPath);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(settings);
        }
        const QStringList before = QDir(here.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

        const Run r = run(exe, {"--make-copy", settingsPath, here.filePath(output)});
        QCOMPARE(r.exitCode, 2);
        QCOMPARE(r.out, QString());
        QCOMPARE(r.err.count(QLatin1Char('\n')), 1);
        QVERIFY2(r.err.contains(mentioned), qPrintable(r.err));
        QCOMPARE(QDir(here.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    }

    void failedCopyKeepsAnExistingOutput()
    {
        const QString out = dir.filePath("existing");
        QFile f(out);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("previous");
        f.close();
        QCOMPARE(run(exe, {"--make-copy", writeSettings("bad.txt", "nokey=1\n"), out}).exitCode, 2);
        QCOMPARE(readAll(out), QByteArray("previous"));
    }

    void copyOverTheRunningProgramIsRefused()
    {
        const QString own = dir.filePath("self");
        QVERIFY(QFile::copy(exe, own));
        const QByteArray before = readAll(own);
        const Run r = run(own, {"--make-copy", writeSettings("self.txt", "earn=x.ru\n"), own});
        QCOMPARE(r.exitCode, 2);
        QVERIFY(!r.err.isEmpty());
        QCOMPARE(readAll(own), before);
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_command_line.moc"
