#include "RawConfigBlock.h"
#include "ScratchEntries.h"
#include "ScratchLeftover.h"
#include "TestFiles.h"
#include "TestSettings.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstring>
#include <functional>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

Run run(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment = {},
        const std::function<void()> &inChild = {})
{
    QProcess p;
    if (!environment.isEmpty())
        p.setProcessEnvironment(environment);
    if (inChild)
        p.setChildProcessModifier(inChild);
    p.start(program, arguments);
    if (!p.waitForFinished(60000))
        qFatal("program did not finish");
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

QString printed(const ProjectSettings &s)
{
    QString text;
    for (int i = ProjectSettings::kFirst; i <= ProjectSettings::kLast; ++i)
        text += s[i].key + QLatin1Char('=') + s[i].value + QLatin1Char('\n');
    return text;
}

// A file-system entry of the kind named, at `path`; false when this machine will not make it.
bool makeSpecialFile(const QString &kind, const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    if (kind == "fifo")
        return ::mkfifo(name.constData(), 0600) == 0;
    if (kind == "folder")
        return QDir().mkdir(path);
    if (kind == "device") // a private copy of /dev/null; only root may make one
        return ::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    if (kind == "socket") {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (fd < 0 || size_t(name.size()) >= sizeof(address.sun_path))
            return false;
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0;
        ::close(fd); // the socket file stays
        return bound;
    }
    if (kind == "huge") { // sparse: takes no room
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.resize(qint64(1) << 30);
    }
    return false;
}

// The environment of a machine without any display.
QProcessEnvironment withoutDisplay(const QString &qpaPlatform)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    if (!qpaPlatform.isEmpty())
        environment.insert("QT_QPA_PLATFORM", qpaPlatform);
    return environment;
}

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    const QString exe = QStringLiteral(LARITON_EXECUTABLE);

    QString writeSettings(const QString &name, const QByteArray &content)
    {
        QString path = dir.filePath(name);
        writeFile(path, content);
        return path;
    }

private slots:
    void builtProgramCarriesNoMarker()
    {
        const QByteArray image = readFile(exe);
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
        QVERIFY(help.out.contains("--make-package"));
        const Run version = run(exe, {"--version"});
        QCOMPARE(version.exitCode, 0);
        QVERIFY(version.out.contains("5.0.1"));
    }

    void makeCopyCarriesEveryValue()
    {
        const QByteArray changes =
            "earn=мой-проект.рф/старт\n"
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

        QTest::newRow("unknown key") << QByteArray("earn=a\nlink5=b\n") << "out"
                                     << "link5";
        QTest::newRow("upper-case key") << QByteArray("EARN=a\n") << "out"
                                        << "EARN";
        QTest::newRow("line without =") << QByteArray("earn=a\n\nearnd\n") << "out"
                                        << "строка 3";
        QTest::newRow("outside the code page") << QByteArray("soft=a\nearn=x☺\n") << "out"
                                               << "строка 2: Настройка «earn»";
        QTest::newRow("the later line for a key named") << QByteArray("earn=x☺\nsoft=a\nearn=y☺\n") << "out"
                                                        << "строка 3: Настройка «earn»";
        QTest::newRow("runaway placeholders")
            << QByteArray("soft=" + QByteArray(65535, 's') + "\nearn=" + QByteArray("%SOFT%").repeated(9)) << "out"
            << "«earn» с подставленными";
        QTest::newRow("too long") << QByteArray("nizrec=" + QByteArray(65536, 'x')) << "out"
                                  << "nizrec";
        QTest::newRow("not UTF-8") << QByteArray("earn=\xff\xfe\n") << "out"
                                   << "UTF-8";
        QTest::newRow("settings file missing") << QByteArray() << "out"
                                               << "missing.txt";
        QTest::newRow("output folder is a file") << QByteArray("earn=a\n") << "blocker/out"
                                                 << "blocker";
        QTest::newRow("output is a folder") << QByteArray("earn=a\n") << "folder"
                                            << "folder";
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
        // The system's English texts never reach the participant.
        for (const char *english : {"No such file", "Is a directory", "Not a directory", "Unknown error"})
            QVERIFY2(!r.err.contains(QLatin1String(english)), qPrintable(r.err));
        QCOMPARE(QDir(here.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    }

    void makeCopyNeedsExactlyTwoArguments_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("none") << 0;
        QTest::newRow("only the settings") << 1;
        QTest::newRow("one too many") << 3;
    }

    void makeCopyNeedsExactlyTwoArguments()
    {
        QFETCH(int, count);
        QTemporaryDir here;
        const QString out = here.filePath("copy");
        const QStringList given = {writeSettings("two.txt", "earn=a.ru\n"), out, here.filePath("extra")};

        const Run r = run(exe, QStringList{"--make-copy"} + given.mid(0, count));
        QCOMPARE(r.exitCode, 2);
        QCOMPARE(r.out, QString());
        QCOMPARE(r.err, QString("--make-copy ждёт два аргумента: файл настроек и путь копии.\n"));
        QCOMPARE(QDir(here.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    // Anything but a plain file, as SETTINGS or as OUTPUT: one Russian line, status 2,
    // nothing written, and never a wait for a FIFO's writer.
    void specialFilesAreRefused_data()
    {
        QTest::addColumn<QString>("role"); // "settings" or "output"
        QTest::addColumn<QString>("kind"); // what makeSpecialFile makes, or an absolute path
        QTest::addColumn<QString>("reason");

        QTest::newRow("settings: FIFO") << "settings"
                                        << "fifo"
                                        << "именованный канал";
        QTest::newRow("settings: folder") << "settings"
                                          << "folder"
                                          << "папка";
        QTest::newRow("settings: endless device") << "settings"
                                                  << "/dev/zero"
                                                  << "устройство";
        QTest::newRow("settings: 1 GB file") << "settings"
                                             << "huge"
                                             << "слишком большой";
        QTest::newRow("settings: missing") << "settings"
                                           << "missing"
                                           << "не существует";
        QTest::newRow("settings: socket") << "settings"
                                          << "socket"
                                          << "сокет";
        QTest::newRow("output: FIFO") << "output"
                                      << "fifo"
                                      << "именованный канал";
        QTest::newRow("output: socket") << "output"
                                        << "socket"
                                        << "сокет";
        QTest::newRow("output: device node") << "output"
                                             << "device"
                                             << "устройство";
        QTest::newRow("output: folder") << "output"
                                        << "folder"
                                        << "папка";
    }

    void specialFilesAreRefused()
    {
        QFETCH(QString, role);
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir here;
        QString special = kind.startsWith('/') ? kind : here.filePath(kind);
        if (kind == "device") {
            if (!makeSpecialFile(kind, special))
                special = QStringLiteral("/dev/null"); // not root: the real one, which cannot be replaced anyway
        } else if (!kind.startsWith('/') && kind != "missing") {
            QVERIFY2(makeSpecialFile(kind, special), qPrintable(kind));
        }
        const QString settings = role == "settings" ? special : here.filePath("s.txt");
        const QString output = role == "output" ? special : here.filePath("out");
        if (role == "output") {
            QFile f(settings);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("earn=a.ru\n");
        }
        const QStringList before = QDir(here.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

        const Run r = run(exe, {"--make-copy", settings, output});
        QCOMPARE(r.exitCode, 2);
        QCOMPARE(r.out, QString());
        QCOMPARE(r.err.count(QLatin1Char('\n')), 1);
        QVERIFY2(r.err.contains(special), qPrintable(r.err));
        QVERIFY2(r.err.contains(reason), qPrintable(r.err));
        QCOMPARE(QDir(here.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
        const QFileInfo left(special);
        QVERIFY(kind == "missing" || (left.exists() && !left.isFile()) || kind == "huge");
    }

    // OUTPUT as --make-copy takes it; and only the program installed from its package makes
    // a package, which this build run from its own folder is not. One Russian line, status
    // 2, nothing written.
    void makePackageRefusesWithOneLine_data()
    {
        QTest::addColumn<QString>("kind"); // what makeSpecialFile makes; "plain" for a new file's path
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<QString>("reason");
        QTest::newRow("output: FIFO") << "fifo" << QStringList() << "именованный канал";
        QTest::newRow("output: socket") << "socket" << QStringList() << "сокет";
        QTest::newRow("output: device node") << "device" << QStringList() << "устройство";
        QTest::newRow("output: folder") << "folder" << QStringList() << "папка";
        QTest::newRow("output in a folder that is a file") << "blocked" << QStringList() << "нельзя записывать";
        QTest::newRow("not the installed program")
            << "plain" << QStringList() << "пакет может сделать только программа, установленная из пакета";
        QTest::newRow("one argument too many") << "plain" << QStringList{"more"} << "ждёт один аргумент";
    }

    void makePackageRefusesWithOneLine()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, extra);
        QFETCH(QString, reason);
        QTemporaryDir here;
        QString output = here.filePath(kind);
        if (kind == "device") {
            if (!makeSpecialFile(kind, output))
                output = QStringLiteral("/dev/null");
        } else if (kind == "blocked") {
            writeFile(here.filePath("file"), "x");
            output = here.filePath("file/out.deb");
        } else if (kind != "plain") {
            QVERIFY2(makeSpecialFile(kind, output), qPrintable(kind));
        }
        const QStringList before = QDir(here.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

        const Run r = run(exe, QStringList{"--make-package", output} + extra);
        QCOMPARE(r.exitCode, 2);
        QCOMPARE(r.out, QString());
        QCOMPARE(r.err.count(QLatin1Char('\n')), 1);
        QVERIFY2(r.err.contains(reason), qPrintable(r.err));
        QCOMPARE(QDir(here.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    }

    void emptyPathsAreNamed_data()
    {
        QTest::addColumn<bool>("emptySettings");
        QTest::addColumn<QString>("named");
        QTest::newRow("empty settings path") << true << "файла настроек";
        QTest::newRow("empty output path") << false << "копии";
    }

    void emptyPathsAreNamed()
    {
        QFETCH(bool, emptySettings);
        QFETCH(QString, named);
        const QString settings = emptySettings ? QString() : writeSettings("empty-out.txt", "earn=a.ru\n");
        const Run r = run(exe, {"--make-copy", settings, emptySettings ? dir.filePath("never") : QString()});
        QCOMPARE(r.exitCode, 2);
        QCOMPARE(r.err.count(QLatin1Char('\n')), 1);
        QVERIFY2(r.err.contains(named), qPrintable(r.err));
        QVERIFY(!QFile::exists(dir.filePath("never")));
    }

    void lineEndsOfEveryKindEndALine_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::newRow("LF") << QByteArray("earn=e.ru\nemail=m@e.ru\n");
        QTest::newRow("CR LF") << QByteArray("earn=e.ru\r\nemail=m@e.ru\r\n");
        QTest::newRow("CR") << QByteArray("earn=e.ru\remail=m@e.ru\r");
        QTest::newRow("mixed, blank lines") << QByteArray("\r\rearn=e.ru\r\n\nemail=m@e.ru");
    }

    void lineEndsOfEveryKindEndALine()
    {
        QFETCH(QByteArray, settings);
        ProjectSettings expected = defaultProjectSettings();
        setSetting(expected, "earn", "e.ru");
        setSetting(expected, "email", "m@e.ru");
        const QString copy = dir.filePath("line-ends");
        const Run made = run(exe, {"--make-copy", writeSettings("ends.txt", settings), copy});
        QCOMPARE(made.err, QString());
        QCOMPARE(made.exitCode, 0);
        QCOMPARE(run(copy, {"--print-settings"}).out, printed(expected));
    }

    void runawaySettingsAreRefused()
    {
        // 196 KB that would grow the bonus page beyond 4 GB.
        const QByteArray settings = "soft=" + QByteArray(65535, 'x') + "\nemail=" + QByteArray("%SOFT%").repeated(10922)
                                    + "\nearnp=" + QByteArray("%EMAIL%").repeated(9362) + "\n";
        const QString out = dir.filePath("runaway");
        const Run r = run(exe, {"--make-copy", writeSettings("runaway.txt", settings), out});
        QCOMPARE(r.exitCode, 2);
        QCOMPARE(r.err.count(QLatin1Char('\n')), 1);
        QVERIFY2(r.err.contains("«earnp»"), qPrintable(r.err));
        QVERIFY(!QFile::exists(out));
    }

    // Under a file-size limit smaller than the copy, with the limit's signal at its default
    // as a shell leaves it: one Russian line and status 2, not the end by the signal, and
    // nothing left behind, hidden files included.
    void fileSizeLimitIsReportedNotFatal()
    {
        constexpr rlim_t kLimit = 256 * 1024;
        QVERIFY(QFileInfo(exe).size() > qint64(kLimit));
        QTemporaryDir here;
        const QString settings = here.filePath("s.txt");
        writeFile(settings, "earn=limited.ru\n");
        const QString out = here.filePath("limited");

        const Run r = run(exe, {"--make-copy", settings, out}, {}, [] {
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = kLimit;
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
        QCOMPARE(r.exitCode, 2);
        QCOMPARE(r.err.count(QLatin1Char('\n')), 1);
        QVERIFY2(r.err.contains("файл слишком большой"), qPrintable(r.err));
        QCOMPARE(QDir(here.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"s.txt"});
    }

    // A copy whose block another program wrote, with values that name each other: it
    // runs on the defaults and says why, and prints nothing of the block.
    void runawayBlockOfAnotherWriterIsNotUsed()
    {
        const QString copy = dir.filePath("runaway-block");
        QVERIFY(QFile::copy(exe, copy));
        appendRawConfigBlock(copy, runawayChainSettings());
        const Run r = run(copy, {"--print-settings"});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, printed(defaultProjectSettings()));
        QCOMPARE(r.err.count(QLatin1Char('\n')), 1);
        QVERIFY2(r.err.contains("«earn»") && r.err.contains("по умолчанию"), qPrintable(r.err));
    }

    // A killed writer's scratch folder goes with the next copy; one that a copy at work
    // holds stays, and so does everything of the participant's, whatever its name looks
    // like (the folder may be any folder: ~/Downloads, the home folder).
    void onlyLeftoversOfKilledWritersGo()
    {
        QTemporaryDir here;
        const QString settings = here.filePath("s.txt");
        writeFile(settings, "earn=again.ru\n");
        for (const char *name : {".copy.AbCdEf", ".lariton.Backup"})
            writeFile(here.filePath(name), "the participant's");
        QVERIFY(QDir(here.path()).mkpath(".site-0badcafe"));
        writeFile(here.filePath(".site-0badcafe/notes.txt"), "the participant's");
        QVERIFY(!leaveKilledWritersFolder(here.path()).isEmpty());
        const ScratchEntries::Folder held(here.path());
        QVERIFY(held.held());

        const Run r = run(exe, {"--make-copy", settings, here.filePath("copy")});
        QCOMPARE(r.err, QString());
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(QDir(here.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
                 (QStringList{".copy.AbCdEf", ".lariton.Backup", ".site-0badcafe", QFileInfo(held.path()).fileName(),
                              "copy", "s.txt"}));
        QCOMPARE(readFile(here.filePath(".site-0badcafe/notes.txt")), QByteArray("the participant's"));
    }

    void withoutADisplayTheProgramSaysSoAndEnds_data()
    {
        QTest::addColumn<QString>("qpaPlatform");
        QTest::addColumn<QString>("display");
        QTest::newRow("no display at all") << QString() << QString();
        QTest::newRow("xcb asked for, no display") << "xcb" << QString();
        QTest::newRow("a display nobody serves") << QString() << ":4711";
    }

    void withoutADisplayTheProgramSaysSoAndEnds()
    {
        QFETCH(QString, qpaPlatform);
        QFETCH(QString, display);
        QProcessEnvironment environment = withoutDisplay(qpaPlatform);
        if (!display.isEmpty())
            environment.insert("DISPLAY", display);
        const Run r = run(exe, {}, environment);
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains("Не найден графический дисплей"), qPrintable(r.err));
        QVERIFY2(r.err.contains("xvfb-run -a"), qPrintable(r.err));
        QVERIFY(!r.err.contains("could not connect to display"));
    }

    // An option nobody knows ends the program before any window, naming it; the
    // toolkit's own options and the rebranding's "CVT" go on to the windowed start (here
    // without a display, so that start says there is none).
    void unknownOptionsAreRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("unknown"); // empty: not refused
        QTest::newRow("--bogus") << QStringList{"--bogus"} << "--bogus";
        QTest::newRow("a single dash and a letter") << QStringList{"-x"} << "-x";
        QTest::newRow("with a value") << QStringList{"--bogus=1"} << "--bogus=1";
        QTest::newRow("after CVT") << QStringList{"CVT", "--bogus"} << "--bogus";
        QTest::newRow("after a toolkit option's value") << QStringList{"-style", "fusion", "-q"} << "-q";
        QTest::newRow("an option of the program later on") << QStringList{"x", "--help"} << "--help";
        QTest::newRow("CVT") << QStringList{"CVT"} << QString();
        QTest::newRow("toolkit: -style fusion") << QStringList{"-style", "fusion"} << QString();
        QTest::newRow("toolkit: --platform=xcb") << QStringList{"--platform=xcb"} << QString();
        QTest::newRow("toolkit: -session and its id") << QStringList{"-session", "-1a2b"} << QString();
        QTest::newRow("toolkit: -reverse") << QStringList{"-reverse"} << QString();
    }

    void unknownOptionsAreRefused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, unknown);
        const Run r = run(exe, arguments, withoutDisplay({}));
        if (unknown.isEmpty()) {
            QCOMPARE(r.exitCode, 1);
            QVERIFY2(r.err.contains("Не найден графический дисплей"), qPrintable(r.err));
            return;
        }
        QCOMPARE(r.exitCode, 2);
        QCOMPARE(r.out, QString());
        QCOMPARE(r.err,
                 QStringLiteral("Неизвестный параметр «%1». Параметры программы: lariton --help.\n").arg(unknown));
    }

    void optionsNeedNoDisplay()
    {
        const QProcessEnvironment environment = withoutDisplay({});
        const Run printedRun = run(exe, {"--print-settings"}, environment);
        QCOMPARE(printedRun.exitCode, 0);
        QCOMPARE(printedRun.out, printed(defaultProjectSettings()));
        QCOMPARE(run(exe, {"--version"}, environment).exitCode, 0);
        const QString copy = dir.filePath("headless-copy");
        QCOMPARE(run(exe, {"--make-copy", writeSettings("headless.txt", "earn=h.ru\n"), copy}, environment).exitCode,
                 0);
        QVERIFY(QFileInfo(copy).isExecutable());
    }

    void failedCopyKeepsAnExistingOutput()
    {
        const QString out = dir.filePath("existing");
        QFile f(out);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("previous");
        f.close();
        QCOMPARE(run(exe, {"--make-copy", writeSettings("bad.txt", "nokey=1\n"), out}).exitCode, 2);
        QCOMPARE(readFile(out), QByteArray("previous"));
    }

    void copyOverTheRunningProgramIsRefused()
    {
        const QString own = dir.filePath("self");
        QVERIFY(QFile::copy(exe, own));
        const QByteArray before = readFile(own);
        const Run r = run(own, {"--make-copy", writeSettings("self.txt", "earn=x.ru\n"), own});
        QCOMPARE(r.exitCode, 2);
        QVERIFY(!r.err.isEmpty());
        QCOMPARE(readFile(own), before);
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_command_line.moc"
