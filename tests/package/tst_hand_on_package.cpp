/*
 * Checks buildHandOnPackage end to end. Before each test, init makes a fresh temporary folder
 * holding a file root with a small installed package and an empty output folder. makeSource
 * describes that package as a PackageSource whose program writer records each path it is asked to
 * write and writes kProgramPart followed by kNewBlock there. Each test then builds into the output
 * folder, sometimes after spoiling one part of the source. It checks either the package, read back
 * with the system's dpkg-deb, or the failure reported together with what the output folder holds
 * afterwards.
 */
#include "FailureChecks.h"
#include "ControlStanza.h"
#include "HandOnPackage.h"
#include "HandOnVersion.h"
#include "ScratchLeftover.h"
#include "TestFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// The fixed first part of the program file. The installed and the new program differ only in the
// block appended after it, so the expected bytes of either are this plus its block.
const QByteArray kProgramPart =
    "\x7F"
    "ELF the installed program";
// The block the program writer appends. The built package's version suffix comes from its SHA-256,
// as the first test recomputes.
const QByteArray kNewBlock = "INFA>the participant's block";

// What runTool collected from one external command: its exit status and both outputs.
struct Tool {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Runs a program to its end, waiting up to a minute, and reads both outputs only after it has
// finished.
Tool runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// Lower-case hexadecimal MD5, the form md5sums lists use, so sums compare directly with what
// dpkg-deb unpacks.
QByteArray md5(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
}

// Makes the file's folders first, then sets the permission bits with chmod so they do not depend
// on the umask; the listing test expects exactly 0755 and 0644.
void writeWithMode(const QString &path, const QByteArray &bytes, mode_t mode)
{
    QDir().mkpath(QFileInfo(path).path());
    writeFile(path, bytes);
    ::chmod(QFile::encodeName(path).constData(), mode);
}

// Every name in a folder, hidden ones included, so a leftover build folder whose name begins with
// a dot would show up in the comparisons.
QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// A small installed package, as the database and the file system hold it, under a folder
// of the test's own: a program, a document, a link to it, a script and a maintainer script.
class HandOnPackageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // The folder standing in for the root: installed files are written under it, while the
    // package's paths stay absolute.
    QString fileRoot;
    // The folder packages are built into; tests compare its entries, so init creates it empty.
    QString output;
    // Rebuilt by init for each test, so a test may change the program writer or the path list
    // without affecting the others.
    PackageSource source;
    // The absolute path of the system's dpkg-deb, as PackageTools finds it.
    QString dpkgDeb;
    // Every path the program writer from makeSource was called with; cleared in init.
    QStringList programWrittenAt;

    // Lays the installed package down both as data and on disk: control stanza, path list, files
    // with their modes, a relative link, sums of the regular files, and a postinst.
    PackageSource makeSource()
    {
        InstalledPackage installed;
        installed.control = *ControlStanza::parse(
            "Package: lariton\n"
            "Status: install ok installed\n"
            "Priority: optional\n"
            "Section: misc\n"
            "Installed-Size: 7\n"
            "Maintainer: Проект Ларитон <info@lariton-project.ru>\n"
            "Architecture: all\n"
            "Version: 5.0.1-1\n"
            "Depends: dpkg\n"
            "Description: the program\n"
            " Its long description.\n");
        // Folders are listed alongside files. The link LICENSE is among the paths but gets no sum,
        // just as the folders get none.
        installed.paths = {"/usr",
                           "/usr/bin",
                           "/usr/bin/lariton",
                           "/usr/share",
                           "/usr/share/doc",
                           "/usr/share/doc/lariton",
                           "/usr/share/doc/lariton/copyright",
                           "/usr/share/doc/lariton/LICENSE",
                           "/usr/share/lariton",
                           "/usr/share/lariton/tool"};
        const QByteArray copyright = "Проект Ларитон\n";
        const QByteArray tool = "#!/bin/sh\necho tool\n";
        // The installed program is the same fixed part with a different block, so only the program
        // writer determines the new program's content.
        writeWithMode(fileRoot + "/usr/bin/lariton", kProgramPart + "INFA>the installed block", 0755);
        writeWithMode(fileRoot + "/usr/share/doc/lariton/copyright", copyright, 0644);
        QFile::link(QStringLiteral("copyright"), fileRoot + "/usr/share/doc/lariton/LICENSE");
        writeWithMode(fileRoot + "/usr/share/lariton/tool", tool, 0755);
        // Sums of the installed content, so the build's check that installed files are unchanged
        // passes until a test spoils one of them.
        installed.md5sums = {{"/usr/bin/lariton", md5(kProgramPart + "INFA>the installed block")},
                             {"/usr/share/doc/lariton/copyright", md5(copyright)},
                             {"/usr/share/lariton/tool", md5(tool)}};
        // The maintainer script lives outside the file root, as a control member rather than a
        // file of the package.
        const QString postinst = dir->filePath(QStringLiteral("info/lariton.postinst"));
        writeWithMode(postinst, "#!/bin/sh\nset -e\n", 0755);
        installed.controlMembers = {postinst};

        // The program path is absolute. The writer records the path it is handed and returns no
        // failure.
        return {installed, fileRoot, QStringLiteral("/usr/bin/lariton"), [this](const QString &path) {
                    programWrittenAt << path;
                    writeFile(path, kProgramPart + kNewBlock);
                    return std::optional<Failure>();
                }};
    }

private slots:
    // Runs before each test function, so every test starts with a new temporary folder, an empty
    // output folder and an untouched source.
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        fileRoot = dir->filePath(QStringLiteral("root"));
        output = dir->filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(output));
        programWrittenAt.clear();
        source = makeSource();
        dpkgDeb = PackageTools::ofSystem().dpkgDeb;
        QVERIFY2(QFileInfo(dpkgDeb).isAbsolute(), "dpkg-deb is on every Debian system");
    }

    // The built package is the installed one under a new version, carrying the new program,
    // checked by reading it back with dpkg-deb.
    void thePackageIsTheInstalledOneWithTheNewProgram()
    {
        const HandOnPackageResult built = buildHandOnPackage(source, dpkgDeb, output);
        QVERIFY2(!built.failure, saidOf(built.failure));

        // The installed version, then +p and the first 8 hex digits of kNewBlock's SHA-256.
        // Architecture all gives a file name ending in _all.deb.
        const QString version =
            QStringLiteral("5.0.1-1+p")
            + QString::fromLatin1(QCryptographicHash::hash(kNewBlock, QCryptographicHash::Sha256).toHex().left(8));
        QCOMPARE(built.path, QDir(output).filePath(QStringLiteral("lariton_%1_all.deb").arg(version)));
        // Nothing else is left in the folder: no hidden build folder.
        QCOMPARE(entriesOf(output), QStringList{QFileInfo(built.path).fileName()});

        // dpkg-deb -f prints the control fields, which are parsed back with the same ControlStanza
        // parser.
        const auto control = ControlStanza::parse(runTool(QStringLiteral("dpkg-deb"), {"-f", built.path}).out);
        QVERIFY(control);
        QCOMPARE(control->value(QStringLiteral("Version")), version);
        for (const char *kept :
             {"Package", "Maintainer", "Architecture", "Depends", "Section", "Priority", "Description"})
            QCOMPARE(control->value(QLatin1String(kept)), source.installed.control.value(QLatin1String(kept)));
        // Status is a field of the package database, so the built control data must not carry it.
        QVERIFY(!control->has(QStringLiteral("Status")));

        // The files with their modes and owners, the link as a link.
        const QByteArray listing = runTool(QStringLiteral("dpkg-deb"), {"-c", built.path}).out;
        // Patterns over dpkg-deb -c lines. The .* skips size and date, and root/root requires root
        // ownership whichever user ran the test.
        for (const char *line : {"-rwxr-xr-x root/root .* ./usr/bin/lariton\n",
                                 "-rw-r--r-- root/root .* ./usr/share/doc/lariton/copyright\n",
                                 "lrwxrwxrwx root/root .* ./usr/share/doc/lariton/LICENSE -> copyright\n",
                                 "-rwxr-xr-x root/root .* ./usr/share/lariton/tool\n",
                                 "drwxr-xr-x root/root .* ./usr/share/doc/lariton/\n"}) {
            QVERIFY2(QRegularExpression(QLatin1String(line)).match(QString::fromUtf8(listing)).hasMatch(),
                     qPrintable(QStringLiteral("%1 not in\n%2").arg(QLatin1String(line), QString::fromUtf8(listing))));
        }

        // Unpacked: the new program, the other files as installed, the sums made anew.
        const QString unpacked = dir->filePath(QStringLiteral("unpacked"));
        // dpkg-deb -R unpacks the files and puts the control members under DEBIAN.
        QCOMPARE(runTool(QStringLiteral("dpkg-deb"), {"-R", built.path, unpacked}).status, 0);
        QCOMPARE(readFile(unpacked + "/usr/bin/lariton"), kProgramPart + kNewBlock);
        QCOMPARE(readFile(unpacked + "/usr/share/doc/lariton/copyright"),
                 readFile(fileRoot + "/usr/share/doc/lariton/copyright"));
        // md5sums is made anew from the new program and the installed files. Paths are relative
        // with no leading slash, in path-list order, and there is no line for the link.
        QCOMPARE(readFile(unpacked + "/DEBIAN/md5sums"),
                 md5(kProgramPart + kNewBlock) + "  usr/bin/lariton\n" + md5("Проект Ларитон\n")
                     + "  usr/share/doc/lariton/copyright\n" + md5("#!/bin/sh\necho tool\n")
                     + "  usr/share/lariton/tool\n");
        // The postinst member keeps its content and its execute bit under its plain name.
        QCOMPARE(readFile(unpacked + "/DEBIAN/postinst"), QByteArray("#!/bin/sh\nset -e\n"));
        QVERIFY(QFileInfo(unpacked + "/DEBIAN/postinst").isExecutable());
    }

    // With a name given, the package takes that name and replaces an existing file of it, leaving
    // nothing else.
    void aNamedOutputIsWrittenUnderItsName()
    {
        writeFile(QDir(output).filePath(QStringLiteral("mine.deb")), "an older file of that name");
        const HandOnPackageResult built = buildHandOnPackage(source, dpkgDeb, output, QStringLiteral("mine.deb"));
        QVERIFY(!built.failure);
        QCOMPARE(built.path, QDir(output).filePath(QStringLiteral("mine.deb")));
        QCOMPARE(runTool(QStringLiteral("dpkg-deb"), {"-f", built.path, "Package"}).out, QByteArray("lariton\n"));
        QCOMPARE(entriesOf(output), QStringList{QStringLiteral("mine.deb")});
    }

    // Each row gives a fault to bring about, the failure kind expected and the path the failure
    // must name; an empty path skips that check.
    void whatFailsLeavesNothingAndSaysWhat_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<Failure::What>("what");
        QTest::addColumn<QString>("path");
        using What = Failure::What;
        QTest::newRow("a file of the package is gone")
            << "gone" << What::InstalledFileMissing << "/usr/share/lariton/tool";
        QTest::newRow("a file of the package was changed")
            << "changed" << What::InstalledFileChanged << "/usr/share/doc/lariton/copyright";
        QTest::newRow("dpkg-deb missing") << "no dpkg-deb" << What::ToolMissing << "dpkg-deb";
        // The path is filled in by the test: the failing script it writes.
        QTest::newRow("dpkg-deb failing") << "dpkg-deb fails" << What::ToolFailed << "";
        // The program writer's own failure, as it is.
        QTest::newRow("the program not written") << "no program" << What::System << "/the/program";
        QTest::newRow("no program among the files")
            << "program not listed" << What::NotFromPackage << "/usr/bin/lariton";
    }

    void whatFailsLeavesNothingAndSaysWhat()
    {
        QFETCH(QString, fault);
        QFETCH(Failure::What, what);
        QFETCH(QString, path);
        // The default dpkg-deb; two rows swap it for a bare name or a failing script.
        QString tool = dpkgDeb;
        if (fault == QLatin1String("gone"))
            QFile::remove(fileRoot + path);
        if (fault == QLatin1String("changed"))
            writeFile(fileRoot + path, "changed by hand");
        // Given as a bare name rather than an absolute path, the tool is expected to be reported
        // missing under that name.
        if (fault == QLatin1String("no dpkg-deb"))
            tool = QStringLiteral("dpkg-deb");
        if (fault == QLatin1String("dpkg-deb fails")) {
            tool = dir->filePath(QStringLiteral("dpkg-deb"));
            // The script writes two lines to stderr and exits with 2; only the last line is
            // expected as the failure's detail.
            writeWithMode(tool, "#!/bin/sh\necho 'first words' >&2\necho 'dpkg-deb: error: it broke' >&2\nexit 2\n",
                          0755);
            path = tool;
        }
        if (fault == QLatin1String("no program"))
            source.writeProgram = [](const QString &) {
                return std::optional(whileDoing(systemFailure(ENOSPC), Failure::During::Writing, "/the/program"));
            };
        // The program is then not among the package's paths.
        if (fault == QLatin1String("program not listed"))
            source.installed.paths.removeAll(QStringLiteral("/usr/bin/lariton"));

        const HandOnPackageResult built = buildHandOnPackage(source, tool, output);

        // On any failure no path is returned and the output folder stays empty.
        QVERIFY(built.path.isEmpty());
        QVERIFY(built.failure);
        QCOMPARE(built.failure->what, what);
        if (!path.isEmpty())
            QCOMPARE(built.failure->path, path);
        if (fault == QLatin1String("dpkg-deb fails"))
            QCOMPARE(built.failure->detail, QStringLiteral("dpkg-deb: error: it broke"));
        if (fault == QLatin1String("no program"))
            QCOMPARE(built.failure->errorNumber, ENOSPC);
        QCOMPARE(entriesOf(output), QStringList());
    }

    // An output path that is a file makes the build fail and leaves the file's content as it was.
    void anOutputFolderThatIsAFileIsReported()
    {
        const QString notAFolder = dir->filePath(QStringLiteral("file"));
        writeFile(notAFolder, "x");
        const HandOnPackageResult built = buildHandOnPackage(source, dpkgDeb, notAFolder);
        QVERIFY(built.failure);
        // Said as a write into that path, with the system's reason: no folder can be made in a file.
        QCOMPARE(*built.failure, whileDoing(systemFailure(ENOTDIR), Failure::During::WritingForPackage, notAFolder));
        QCOMPARE(readFile(notAFolder), QByteArray("x"));
    }

    // A killed build's leftover is removed, while a hidden file and a folder belonging to the
    // participant are kept.
    void aKilledBuildsLeftoversGoAndNothingOfTheParticipantsDoes()
    {
        const QString leftover = leaveKilledWritersFolder(output, QStringLiteral("package.deb"));
        QVERIFY(!leftover.isEmpty());
        QDir(output).mkpath(QStringLiteral("notes"));
        writeFile(QDir(output).filePath(QStringLiteral(".lariton-package-notes")), "the participant's");
        const HandOnPackageResult built = buildHandOnPackage(source, dpkgDeb, output);
        QVERIFY(!built.failure);
        // Entries come sorted by name: the dotted notes file, then the package, then notes.
        QCOMPARE(entriesOf(output), QStringList({".lariton-package-notes", QFileInfo(built.path).fileName(), "notes"}));
    }

    // Only an earlier package to hand on is deleted. The project's own package, a .bak copy, other
    // files, and a link with a matching name and its target all stay.
    void onlyEarlierPackagesToHandOnAreReplaced()
    {
        const QStringList others = {"lariton_5.0.1-1_amd64.deb", "lariton_5.0.1-1+p0123abcd_amd64.deb.bak",
                                    "notes.txt"};
        for (const QString &name : others)
            writeFile(QDir(output).filePath(name), "the participant's");
        const QString earlier = QStringLiteral("lariton_5.0.1-1+p0123abcd_amd64.deb");
        writeFile(QDir(output).filePath(earlier), "an earlier package");
        // A link of such a name is not a package of ours, and its target stays too.
        const QString target = dir->filePath(QStringLiteral("target.deb"));
        writeFile(target, "elsewhere");
        QFile::link(target, QDir(output).filePath(QStringLiteral("lariton_5.0.1-1+p89abcdef_amd64.deb")));

        const HandOnPackageResult built = buildHandOnPackage(source, dpkgDeb, output);
        QVERIFY(!built.failure);
        removeEarlierPackages(output, QStringLiteral("lariton"), QFileInfo(built.path).fileName());

        // Both lists are sorted so the comparison does not hang on entry order.
        QStringList expected = others;
        expected << QFileInfo(built.path).fileName() << QStringLiteral("lariton_5.0.1-1+p89abcdef_amd64.deb");
        expected.sort();
        QStringList found = entriesOf(output);
        found.sort();
        QCOMPARE(found, expected);
        QCOMPARE(readFile(target), QByteArray("elsewhere"));
    }
};

// A test main without a GUI application, running each private slot as a test.
QTEST_GUILESS_MAIN(HandOnPackageTest)
#include "tst_hand_on_package.moc"
