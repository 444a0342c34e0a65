/*
 * Tests how the working folder is chosen, probed and made. chooseWorkingFolder gets the running
 * and installed executable paths, a documents folder and a probe callback. The tests check the
 * folder and besideProgram it returns, and which folders the probe was asked about.
 * canCreateFilesIn runs on real temporary folders, and WorkingFolder::make is checked for success,
 * for a repeat call and for each failure reason. CurrentPageFile is checked to clear what a killed
 * writer left before it writes its page. Tests that rely on file modes skip under root, and they
 * restore write permission before verifying so the temporary folder can still be removed.
 */
#include "FailureChecks.h"
#include "Cp1251.h"
#include "CurrentPageFile.h"
#include "RecordingNotifier.h"
#include "ScratchLeftover.h"
#include "TestFiles.h"
#include "WorkingFolder.h"
#include "WorkingFolderChoice.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <unistd.h>

namespace {

// Lists every entry, hidden and system ones included, sorted by name. A stray probe or scratch
// file then shows up, and comparisons don't depend on directory order.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class WorkingFolderTest final : public QObject {
    Q_OBJECT

private slots:
    void theFolderIsChosen_data()
    {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<bool>("mayCreateFiles"); // the probe's answer for the executable's folder
        QTest::addColumn<QString>("documents");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("besideProgram");
        QTest::addColumn<bool>("probed");

        // The installed path passed in the test is fixed. folder is the expected choice, "" when
        // none is usable. probed says whether the probe must be asked about the executable's
        // folder.
        const QString docs = QStringLiteral("/home/anna/Documents");
        const QString own = QStringLiteral("/home/anna/Documents/Ларитон");
        // A writable folder holding an executable that is not the installed one is used as it is,
        // with besideProgram true.
        QTest::newRow("own writable folder")
            << "/home/anna/prog/lariton" << true << docs << "/home/anna/prog" << true << true;
        // When the probe refuses the executable's folder, the choice falls back to the program's
        // subfolder of the documents folder.
        QTest::newRow("own folder takes no files") << "/opt/lariton/lariton" << false << docs << own << false << true;
        // The installed executable's folder is never probed, even though the probe would say yes,
        // so the documents subfolder is chosen.
        QTest::newRow("installed, folder writable as for root")
            << "/usr/bin/lariton" << true << docs << own << false << false;
        // The uncleaned path still resolves to the installed program.
        QTest::newRow("installed, not cleaned") << "/usr/bin/../bin/lariton" << true << docs << own << false << false;
        // With no documents folder and no usable own folder, the chosen path is empty.
        QTest::newRow("installed, no documents folder") << "/usr/bin/lariton" << false << ""
                                                        << "" << false << false;
        QTest::newRow("read-only, no documents folder") << "/opt/lariton/lariton" << false << ""
                                                        << "" << false << true;
        // Only the installed file itself counts: another name in the same folder is probed and
        // used.
        QTest::newRow("a copy of another name beside the installed one")
            << "/usr/bin/lariton-old" << true << docs << "/usr/bin" << true << true;
        // A relative documents folder is treated like none at all.
        QTest::newRow("installed, a relative documents folder") << "/usr/bin/lariton" << false << "rel/docs"
                                                                << "" << false << false;
    }

    // What the system reports as the documents folder, and what of it is used: only an
    // absolute folder in a home that is set.
    void onlyAnAbsoluteDocumentsFolderInAHomeCounts_data()
    {
        QTest::addColumn<QString>("reported");
        QTest::addColumn<bool>("homeIsSet");
        QTest::addColumn<QString>("used");
        // usableDocumentsFolder cleans the reported path, dropping ".." steps and a trailing
        // slash. It gives "" for a relative or empty path, or when no home is set.
        QTest::newRow("the usual") << "/home/anna/Documents" << true << "/home/anna/Documents";
        QTest::newRow("not clean") << "/home/anna/../anna/Documents/" << true << "/home/anna/Documents";
        QTest::newRow("relative (user-dirs.dirs)") << "rel/docs" << true << "";
        QTest::newRow("none") << "" << true << "";
        // Without a home, even a well-formed absolute path is refused.
        QTest::newRow("no home: what Qt then gives") << "//Documents" << false << "";
        QTest::newRow("no home, an absolute folder all the same") << "/home/anna/Documents" << false << "";
    }

    void onlyAnAbsoluteDocumentsFolderInAHomeCounts()
    {
        QFETCH(QString, reported);
        QFETCH(bool, homeIsSet);
        QFETCH(QString, used);
        QCOMPARE(usableDocumentsFolder(reported, homeIsSet), used);
    }

    void theFolderIsChosen()
    {
        QFETCH(QString, executable);
        QFETCH(bool, mayCreateFiles);
        QFETCH(QString, documents);
        QFETCH(QString, folder);
        QFETCH(bool, besideProgram);
        QFETCH(bool, probed);
        QStringList asked;
        // The probe records each folder it is asked about and answers with the row's
        // mayCreateFiles.
        const WorkingFolderChoice choice =
            chooseWorkingFolder({.running = executable, .installed = QStringLiteral("/usr/bin/lariton")}, documents,
                                [&](const QString &probedFolder) {
                                    asked << probedFolder;
                                    return mayCreateFiles;
                                });
        QCOMPARE(choice.folder.path(), folder);
        QCOMPARE(choice.besideProgram, besideProgram);
        // The installed program's own folder is never even tried: no file appears there.
        QCOMPARE(asked, probed ? QStringList{QFileInfo(executable).absolutePath()} : QStringList());
    }

    // The same installed file reached by another way (a link, as /bin is on merged-/usr
    // systems) is still the installed program.
    void theInstalledProgramIsKnownThroughALink()
    {
        QTemporaryDir root;
        // Builds usr/bin holding the program and a link bin pointing to usr/bin. The running path
        // then differs from the installed one but names the same file.
        QVERIFY(QDir(root.path()).mkpath("usr/bin"));
        writeFile(root.filePath("usr/bin/lariton"), "program");
        QVERIFY(QFile::link(root.filePath("usr/bin"), root.filePath("bin")));
        const QString installed = root.filePath("usr/bin/lariton");

        QVERIFY(isSameFile(root.filePath("bin/lariton"), installed));
        // A path to a file that does not exist is not the same file as the program.
        QVERIFY(!isSameFile(root.filePath("bin/lariton"), root.filePath("usr/bin/other")));
        // The real probe is passed in. The expected documents subfolder shows that the linked path
        // counted as the installed program.
        const WorkingFolderChoice choice =
            chooseWorkingFolder({.running = root.filePath("bin/lariton"), .installed = installed},
                                root.filePath("docs"), &canCreateFilesIn);
        QCOMPARE(choice.folder.path(), root.filePath("docs/Ларитон"));
        // usr/bin holds only the program, so nothing was created beside it.
        QCOMPARE(entries(root.filePath("usr/bin")), QStringList{"lariton"});
    }

    void theProbeCreatesAFileAndLeavesNone()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath("file"), "x");
        // The probe says yes in a writable folder and leaves only what was there before.
        QVERIFY(canCreateFilesIn(dir.path()));
        QCOMPARE(entries(dir.path()), QStringList{"file"});
        // A missing path and a plain file both answer no.
        QVERIFY(!canCreateFilesIn(dir.filePath("missing")));
        QVERIFY(!canCreateFilesIn(dir.filePath("file")));
    }

    void theProbeFindsAReadOnlyFolder()
    {
        if (::geteuid() == 0)
            QSKIP("root ignores file modes; the package test runs this as an ordinary user");
        QTemporaryDir dir;
        // Owner read and search only, so creating an entry inside must fail.
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const bool writable = canCreateFilesIn(dir.path());
        // Write permission is restored before QVERIFY, which returns on failure, so QTemporaryDir
        // can still remove the folder.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(!writable);
    }

    void theFolderIsMadeAtFirstUse()
    {
        QTemporaryDir home;
        const WorkingFolder folder(home.filePath("Documents/Ларитон"));
        // filePath only joins names, and constructing the object creates nothing, as the next line
        // checks.
        QCOMPARE(folder.filePath("cur.htm"), home.filePath("Documents/Ларитон/cur.htm"));
        QVERIFY(!QFileInfo::exists(folder.path()));
        // make reports no failure, and it also creates the missing Documents parent.
        QCOMPARE(folder.make(), std::nullopt);
        QVERIFY(QFileInfo(folder.path()).isDir());
        writeFile(folder.filePath("email.txt"), "letter");
        // Made again: nothing in it is touched.
        QCOMPARE(folder.make(), std::nullopt);
        QCOMPARE(entries(folder.path()), QStringList{"email.txt"});
    }

    void aFolderThatCannotBeMadeIsNamedWithTheReason_data()
    {
        QTest::addColumn<QString>("blocker"); // a file put at this place under the test folder
        QTest::addColumn<QString>("folder");  // the working folder, under the test folder
        QTest::addColumn<Failure::What>("what");
        QTest::addColumn<QString>("detail"); // under the test folder
        // Rows: a file with the folder's own name gives FileInPlace with no detail. A file where a
        // parent should be gives NotAFolder naming that file. An empty folder path gives
        // NoDocumentsFolder. A link to nothing gives DanglingLinkInPlace.
        QTest::newRow("a file in its place") << "Ларитон"
                                             << "Ларитон" << Failure::What::FileInPlace << "";
        QTest::newRow("a file above it") << "Documents"
                                         << "Documents/Ларитон" << Failure::What::NotAFolder << "Documents";
        QTest::newRow("no documents folder") << ""
                                             << "" << Failure::What::NoDocumentsFolder << "";
        QTest::newRow("a link to nothing in its place") << "link:Ларитон"
                                                        << "Ларитон" << Failure::What::DanglingLinkInPlace << "";
    }

    void aFolderThatCannotBeMadeIsNamedWithTheReason()
    {
        QFETCH(QString, blocker);
        QFETCH(QString, folder);
        QFETCH(Failure::What, what);
        QFETCH(QString, detail);
        QTemporaryDir dir;
        // A "link:" prefix asks for a symbolic link to the missing "gone". Stripping its five
        // characters leaves the link's name for the listing check below.
        if (blocker.startsWith("link:")) {
            blocker = blocker.mid(5);
            QVERIFY(QFile::link(dir.filePath("gone"), dir.filePath(blocker)));
        } else if (!blocker.isEmpty()) {
            writeFile(dir.filePath(blocker), "x");
        }
        // An empty folder row gives WorkingFolder an empty path, the NoDocumentsFolder case.
        const WorkingFolder working(folder.isEmpty() ? QString() : dir.filePath(folder));
        const std::optional<Failure> failure = working.make();
        QVERIFY(failure);
        QCOMPARE(failure->what, what);
        QCOMPARE(failure->path, working.path());
        QCOMPARE(failure->detail, detail.isEmpty() ? QString() : dir.filePath(detail));
        // Only a folder that is there can be named as the one not made.
        QCOMPARE(failure->during, folder.isEmpty() ? Failure::During::Unsaid : Failure::During::MakingWorkingFolder);
        // Only the blocker remains, so a failed make creates nothing.
        QCOMPARE(entries(dir.path()), blocker.isEmpty() ? QStringList() : QStringList{blocker});
    }

    // Reasons the system gives that no file in the way explains stay the system's.
    void systemReasonsStayTheSystems()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("Documents/Ларитон");
        // With no file in the way, the failure is the plain ENOSPC, with only the stage and the
        // folder added.
        QCOMPARE(workingFolderFailure(folder, ENOSPC),
                 whileDoing(systemFailure(ENOSPC), Failure::During::MakingWorkingFolder, folder));
    }

    // What a run killed while it replaced "cur.htm" left goes with the first page of the
    // next run; the page is written all the same.
    void theCurrentPageSweepsKilledWritersLeftovers()
    {
        QTemporaryDir dir;
        // Leaves in dir what a writer killed while replacing cur.htm would leave. The returned
        // list is nonempty, so there is something to sweep.
        QVERIFY(!leaveKilledWritersFolder(dir.path(), QStringLiteral("cur.htm")).isEmpty());
        RecordingNotifier notifier;
        // The page is the first write through this folder. Afterwards the listing must hold only
        // cur.htm.
        CurrentPageFile page(WorkingFolder(dir.path()), notifier);
        page.write(QStringLiteral("<p>страница</p>"));
        QCOMPARE(entries(dir.path()), QStringList{"cur.htm"});
        // The content is the page text in the code page with CR LF appended.
        QCOMPARE(readFile(dir.filePath("cur.htm")), Cp1251::encode(QStringLiteral("<p>страница</p>")) + "\r\n");
        // No events, so sweeping the leftovers raises no notice.
        QCOMPARE(notifier.events, QStringList());
    }

    void aReadOnlyDocumentsFolderIsNamed()
    {
        if (::geteuid() == 0)
            QSKIP("root ignores file modes; the package test runs this as an ordinary user");
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("Documents"));
        // Documents is made read-only, so creating the subfolder inside it fails with EACCES.
        QVERIFY(QFile::setPermissions(dir.filePath("Documents"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const std::optional<Failure> failure = WorkingFolder(dir.filePath("Documents/Ларитон")).make();
        // Write permission is restored before QCOMPARE, which returns on failure, so the temporary
        // folder can still be removed.
        QFile::setPermissions(dir.filePath("Documents"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(failure, whileDoing(systemFailure(EACCES), Failure::During::MakingWorkingFolder,
                                     dir.filePath("Documents/Ларитон")));
    }
};

QTEST_GUILESS_MAIN(WorkingFolderTest)
#include "tst_working_folder.moc"
