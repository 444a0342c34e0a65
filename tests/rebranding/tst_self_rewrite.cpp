/*
 * Tests the rebranding's self-rewrite steps on real files in a fresh temporary folder per test:
 * the running program writes a copy carrying the new settings block and starts it, that copy
 * replaces the main file and starts it with "CVT", and that first start deletes the copy and
 * reports. It also checks how file names are derived, how deleteCounterpart retries or gives up,
 * and the checks made before any write. Process control, notices, link opening and packaging go to
 * recording objects that note what they were asked, so each test can check which processes would
 * start or end and which notices would appear. Qt calls init before every test function, which
 * resets the folder and the shared recorders.
 */
#include "FailureChecks.h"
#include "ConfigBlockFile.h"
#include "RecordingLinkOpener.h"
#include "RecordingNotifier.h"
#include "RecordingProcessControl.h"
#include "SelfRewrite.h"
#include "TestFiles.h"
#include "TestSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <limits>
#include <sys/resource.h>

using namespace std::chrono_literals;

namespace {

// Owner read/write/execute plus group read/execute; several tests check that a new file takes
// exactly its source's permissions.
const QFileDevice::Permissions kExecutable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                             | QFileDevice::ReadGroup | QFileDevice::ExeGroup;

// Stands in for a program image: no marker, some size, executable.
QByteArray image(qsizetype size, char seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // Bytes run through 61 values starting at seed and then repeat; the two images differ in seed
    // and size, so reading a file back shows which one it holds.
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(seed + i % 61);
    return bytes;
}

// A program file: written, then given the permissions of one.
void writeProgram(const QString &path, const QByteArray &bytes, QFileDevice::Permissions permissions = kExecutable)
{
    writeFile(path, bytes);
    // The file must exist before its permissions can be set.
    QFile::setPermissions(path, permissions);
}

// The settings a file's block carries, or an empty table when it has none.
ProjectSettings blockOf(const QString &path)
{
    const ReadBlockResult read = readSettingsBlock(path);
    // Any status other than Found gives an empty table, so comparing it with real settings fails.
    if (read.status != ReadBlockResult::Status::Found)
        return {};
    return read.settings;
}

QStringList entries(const QTemporaryDir &dir)
{
    // Hidden and system entries are included so no leftover escapes notice; sorting by name keeps
    // comparisons with fixed lists stable.
    return QDir(dir.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A folder where the file should be: nothing can delete it as a file, not even root.
void blockWithFolder(const QString &path)
{
    // The child folder makes the folder non-empty, so it cannot be removed the way a file or an
    // empty folder could.
    QDir().mkpath(path + QStringLiteral("/inside"));
}

// The defaults with a few values changed, as the wizard would hand them over.
ProjectSettings rebrandedSettings()
{
    ProjectSettings settings = defaultProjectSettings();
    // A non-ASCII link, an emptied e-mail and an ad text with outer spaces: the block read back
    // must equal these exactly.
    setSetting(settings, QStringLiteral("earn"), QStringLiteral("мой-сайт.example/путь"));
    setSetting(settings, QStringLiteral("email"), QString());
    setSetting(settings, QStringLiteral("nizrec"), QStringLiteral("  Реклама (x.example) "));
    return settings;
}

// Says what a real packaging would have said, and what it was asked.
class RecordingHandOnPackaging final : public HandOnPackaging {
public:
    // Returned unchanged from every makeForCopy call; each row sets it before the code under test
    // runs.
    HandOnOutcome outcome;
    QStringList asked; // "folder|installed program|copy"

    HandOnOutcome makeForCopy(const QString &workingFolder, const QString &installedProgram,
                              const QString &copy) override
    {
        // One string per call, so a single comparison checks all three arguments.
        asked << workingFolder + QLatin1Char('|') + installedProgram + QLatin1Char('|') + copy;
        return outcome;
    }
};

// Lowers the largest file this process may write, so a write fails the way a full
// disk makes it fail, without touching the disk. Restored on destruction.
class FileSizeLimit final {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of killing the
        // test process.
        std::signal(SIGXFSZ, SIG_IGN);
        // Keeps the current soft and hard limits for the destructor.
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit lowered = saved;
        // Only the soft limit is lowered, so it can be raised back to the unchanged hard limit
        // later.
        lowered.rlim_cur = bytes;
        // The test checks this before relying on a write failing.
        active = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    // Puts the limit back; SIGXFSZ stays ignored.
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved); }
    bool active = false;

private:
    rlimit saved{};
};

} // namespace

// Lets HandOnOutcome be a QTest column and be read with QFETCH.
Q_DECLARE_METATYPE(HandOnOutcome)

class SelfRewriteTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // Main-file and copy paths inside the current test's folder, rebuilt by init.
    RebrandingFiles files;
    // 300 KiB and 310 KiB with different seeds, so a file's content shows which image it is.
    const QByteArray mainImage = image(300 * 1024, 'a');
    const QByteArray tempImage = image(310 * 1024, 'k');
    // Short timings so the giving-up cases end quickly; the one waiting test passes its own 20 s.
    const DeletionPatience impatient{10ms, 300ms};
    // Shared by all tests, so init clears what the previous test recorded.
    RecordingLinkOpener opener;
    RecordingHandOnPackaging packaging;

private slots:
    void init()
    {
        // Replacing the pointer deletes the previous test's folder with everything in it.
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        // Names as if the running program, with no suffix, lived in this folder.
        files = RebrandingFiles::around(dir->path(), QStringLiteral("lariton"), QString());
        opener.opened.clear();
        // Resets both the outcome and the list of requests.
        packaging = {};
    }

    void fileNames_data()
    {
        QTest::addColumn<QString>("baseName");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("mainFile");
        QTest::addColumn<QString>("temporaryCopy");

        // A running program keeps its name for the main file, and the copy gets '_' in front.
        QTest::newRow("running program") << "lariton"
                                         << ""
                                         << "lariton"
                                         << "_lariton";
        // Started as the copy, the leading '_' is dropped, so this row gives the same pair as the
        // first.
        QTest::newRow("temporary copy") << "_lariton"
                                        << ""
                                        << "lariton"
                                        << "_lariton";
        QTest::newRow("with .exe") << "Lariton"
                                   << ".exe"
                                   << "Lariton.exe"
                                   << "_Lariton.exe";
        // The suffix keeps the case it was given.
        QTest::newRow("temporary copy with .exe") << "_Lariton"
                                                  << ".EXE"
                                                  << "Lariton.EXE"
                                                  << "_Lariton.EXE";
        // Only one leading '_' is removed: "__x" gives main "_x".
        QTest::newRow("main name begins with _ itself") << "__x"
                                                        << ""
                                                        << "_x"
                                                        << "__x";
        // The suffix comes only from its own argument; a dot inside the base name is left alone.
        QTest::newRow("dot in the name") << "lariton-5.0"
                                         << ""
                                         << "lariton-5.0"
                                         << "_lariton-5.0";
    }

    void fileNames()
    {
        QFETCH(QString, baseName);
        QFETCH(QString, suffix);
        QFETCH(QString, mainFile);
        QFETCH(QString, temporaryCopy);
        // Only the names are compared; the folder /d need not exist.
        const RebrandingFiles f = RebrandingFiles::around(QStringLiteral("/d"), baseName, suffix);
        QCOMPARE(f.mainFile, QStringLiteral("/d/") + mainFile);
        QCOMPARE(f.temporaryCopy, QStringLiteral("/d/") + temporaryCopy);
    }

    void deleteCounterpartRemovesTheFileOrFindsItGone()
    {
        writeProgram(files.temporaryCopy, tempImage);
        // The first call deletes the file; the second finds nothing and still reports success.
        QVERIFY(deleteCounterpart(files.temporaryCopy, impatient));
        QVERIFY(!QFile::exists(files.temporaryCopy));
        QVERIFY(deleteCounterpart(files.temporaryCopy, impatient));
    }

    void deleteCounterpartWaitsUntilTheFileCanGo()
    {
        // The folder in the way is replaced by a plain file a moment later, as a
        // program's file becomes deletable once the program has ended. The two swap
        // places in one step, so the path is never empty in between.
        blockWithFolder(files.mainFile);
        // After 300 ms this thread frees the path, while deleteCounterpart keeps retrying on the
        // test thread.
        QThread *release = QThread::create([this] {
            QThread::msleep(300);
            const QString ready = files.mainFile + QStringLiteral(".ready");
            writeProgram(ready, mainImage);
            // RENAME_EXCHANGE swaps the two paths atomically, so the main path holds the folder
            // until that instant and the plain file after it.
            if (renameat2(AT_FDCWD, QFile::encodeName(ready).constData(), AT_FDCWD,
                          QFile::encodeName(files.mainFile).constData(), RENAME_EXCHANGE)
                != 0)
                qFatal("cannot swap the folder for a file");
            // After the swap, "ready" names the old folder, which is removed together with its
            // child.
            QDir(ready).removeRecursively();
        });
        release->start();
        // 20 s is far above the 300 ms delay, so this fails only if retrying never succeeds.
        const bool gone = deleteCounterpart(files.mainFile, DeletionPatience{10ms, 20s});
        // Waited for before the checks, so the swap is done and the thread is gone before init
        // removes the folder.
        release->wait();
        delete release;
        QVERIFY(gone);
        QVERIFY(!QFileInfo::exists(files.mainFile));
    }

    void deleteCounterpartGivesUp()
    {
        blockWithFolder(files.mainFile);
        // With impatient timings it returns false and the folder stays.
        QVERIFY(!deleteCounterpart(files.mainFile, impatient));
        QVERIFY(QFileInfo(files.mainFile).isDir());
    }

    void writeRebrandedCopyHandsOverToTheTemporaryCopy()
    {
        writeProgram(files.mainFile, mainImage);
        // A leftover without execute permission, which the new copy must overwrite in content and
        // permissions.
        writeProgram(files.temporaryCopy, "left from an earlier attempt",
                     QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        const ProjectSettings newSettings = rebrandedSettings();
        RecordingProcessControl process;
        RecordingNotifier notifier;

        QVERIFY(writeRebrandedCopy(storable(newSettings), files, process, notifier));

        // Success produces no notice.
        QCOMPARE(notifier.events, QStringList());
        QCOMPARE(readFile(files.mainFile), mainImage);
        QCOMPARE(blockOf(files.temporaryCopy), newSettings);
        // The copy is the main image followed by the settings block, which reads back as the new
        // settings.
        QVERIFY(readFile(files.temporaryCopy).startsWith(mainImage));
        // The copy takes the main file's permissions, not the leftover's owner-only set.
        QCOMPARE(QFile::permissions(files.temporaryCopy), QFile::permissions(files.mainFile));
        QCOMPARE(process.started.size(), 1);
        // The copy is started with no arguments, then this process is asked to end once.
        QCOMPARE(process.started[0].program, files.temporaryCopy);
        QCOMPARE(process.started[0].arguments, QStringList());
        QCOMPARE(process.ended, 1);
        // Both files remain; the main file is replaced later, by the copy.
        QCOMPARE(entries(*dir), QStringList({"_lariton", "lariton"}));
    }

    void writeRebrandedCopyReportsAFolderInTheWay()
    {
        writeProgram(files.mainFile, mainImage);
        // A folder where the copy goes makes the write fail before any process starts.
        blockWithFolder(files.temporaryCopy);
        const ProjectSettings newSettings = rebrandedSettings();
        RecordingProcessControl process;
        RecordingNotifier notifier;

        QVERIFY(!writeRebrandedCopy(storable(newSettings), files, process, notifier));

        QCOMPARE(notifier.events.size(), 1);
        QVERIFY2(notifier.events[0].contains(files.temporaryCopy), qPrintable(notifier.events[0]));
        // The notice names the path and says a folder is in the way.
        QVERIFY2(notifier.events[0].contains(QStringLiteral("папка")), qPrintable(notifier.events[0]));
        // The folder stays, and the main file is unchanged.
        QCOMPARE(entries(*dir), QStringList({"_lariton", "lariton"}));
        QCOMPARE(readFile(files.mainFile), mainImage);
        QVERIFY(process.started.isEmpty());
        QCOMPARE(process.ended, 0);
    }

    void writeRebrandedCopyRemovesAPartlyWrittenCopy()
    {
        writeProgram(files.mainFile, mainImage);
        const ProjectSettings newSettings = rebrandedSettings();
        RecordingProcessControl process;
        RecordingNotifier notifier;
        {
            // 64 KiB is far below the 300 KiB image, so the copy fails part-way; the scope lifts
            // the limit before the checks.
            FileSizeLimit limit(64 * 1024);
            QVERIFY(limit.active);
            QVERIFY(!writeRebrandedCopy(storable(newSettings), files, process, notifier));
        }
        QCOMPARE(notifier.events.size(), 1);
        const QString message = notifier.events[0];
        QVERIFY2(message.contains(files.temporaryCopy), qPrintable(message));
        // The system's reason (EFBIG), told in Russian.
        QVERIFY2(message.contains(QStringLiteral("файл слишком большой")), qPrintable(message));
        // The half-written copy is deleted; only the main file is left.
        QCOMPARE(entries(*dir), QStringList({"lariton"}));
        QCOMPARE(readFile(files.mainFile), mainImage);
        QVERIFY(process.started.isEmpty());
        QCOMPARE(process.ended, 0);
    }

    void writeRebrandedCopyRemovesACopyThatCannotStart()
    {
        writeProgram(files.mainFile, mainImage);
        const ProjectSettings newSettings = rebrandedSettings();
        RecordingProcessControl process;
        // Starting is refused as for a missing program file.
        process.refusal = failureOf(Failure::What::ProgramMissing);
        RecordingNotifier notifier;

        QVERIFY(!writeRebrandedCopy(storable(newSettings), files, process, notifier));

        // A start was tried; as it failed, the running program is not ended.
        QCOMPARE(process.started.size(), 1);
        QCOMPARE(process.ended, 0);
        QCOMPARE(notifier.events.size(), 1);
        // The notice gives the failure's reason, then says the program is unchanged.
        QCOMPARE(notifier.events[0],
                 QStringLiteral("Не удалось запустить временную копию программы %1: файл программы не "
                                "найден\nПрограмма осталась без изменений.")
                     .arg(files.temporaryCopy));
        // The copy that could not start is deleted.
        QCOMPARE(entries(*dir), QStringList({"lariton"}));
        QCOMPARE(readFile(files.mainFile), mainImage);
    }

    void finishTempCopyPutsItselfInPlaceOfTheMainFile_data()
    {
        QTest::addColumn<bool>("mainPresent");
        QTest::newRow("main file still there") << true;
        QTest::newRow("main file already deleted") << false;
    }

    void finishTempCopyPutsItselfInPlaceOfTheMainFile()
    {
        QFETCH(bool, mainPresent);
        // Owner-only permissions, so the check below shows the new main file takes the copy's
        // permissions.
        if (mainPresent)
            writeProgram(files.mainFile, mainImage, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        writeProgram(files.temporaryCopy, tempImage);
        RecordingProcessControl process;
        RecordingNotifier notifier;

        // Runs as the copy would: delete the main file, write itself there, start it, then end.
        finishTempCopy(files, process, notifier, impatient);

        QCOMPARE(notifier.events, QStringList());
        QCOMPARE(readFile(files.mainFile), tempImage);
        QCOMPARE(QFile::permissions(files.mainFile), QFile::permissions(files.temporaryCopy));
        // The copy stays on disk; the next start removes it.
        QCOMPARE(readFile(files.temporaryCopy), tempImage);
        QCOMPARE(process.started.size(), 1);
        QCOMPARE(process.started[0].program, files.mainFile);
        // Exactly "CVT", the argument that finishes a rebranding.
        QCOMPARE(process.started[0].arguments, QStringList{"CVT"});
        QCOMPARE(process.ended, 1);
        QCOMPARE(entries(*dir), QStringList({"_lariton", "lariton"}));
    }

    void finishTempCopyGivesUpOnAMainFileThatWillNotGo()
    {
        // The folder cannot be deleted, so deletion gives up after the impatient timings.
        blockWithFolder(files.mainFile);
        writeProgram(files.temporaryCopy, tempImage);
        RecordingProcessControl process;
        RecordingNotifier notifier;

        finishTempCopy(files, process, notifier, impatient);

        QCOMPARE(notifier.events.size(), 1);
        // The notice names the main file, followed by a comma.
        QVERIFY2(notifier.events[0].contains(files.mainFile + QLatin1Char(',')), qPrintable(notifier.events[0]));
        // This process still ends, but nothing is started.
        QCOMPARE(process.ended, 1);
        QVERIFY(process.started.isEmpty());
        // Neither the folder nor the copy is touched.
        QVERIFY(QFileInfo(files.mainFile).isDir());
        QCOMPARE(readFile(files.temporaryCopy), tempImage);
    }

    void rebrandedFirstStartRemovesTheTemporaryCopy_data()
    {
        QTest::addColumn<bool>("temporaryCopyPresent");
        QTest::newRow("temporary copy left") << true;
        QTest::newRow("no temporary copy") << false;
    }

    void rebrandedFirstStartRemovesTheTemporaryCopy()
    {
        QFETCH(bool, temporaryCopyPresent);
        // The main file holds the copy's image, as after finishTempCopy.
        writeProgram(files.mainFile, tempImage);
        if (temporaryCopyPresent)
            writeProgram(files.temporaryCopy, tempImage);
        RecordingProcessControl process;
        RecordingNotifier notifier;

        // Returns true: start-up goes on.
        QVERIFY(finishRebrandedFirstStart(files, process, notifier, opener, packaging, impatient));

        // The success message is the only notice, and nothing is opened.
        QCOMPARE(notifier.events, QStringList{QStringLiteral("Новый проект создан!")});
        QCOMPARE(opener.opened, QStringList());
        QCOMPARE(entries(*dir), QStringList({"lariton"}));
        // Not ended: this is the program that keeps running.
        QCOMPARE(process.ended, 0);
    }

    void rebrandedFirstStartEndsWhenTheTemporaryCopyWillNotGo()
    {
        writeProgram(files.mainFile, tempImage);
        blockWithFolder(files.temporaryCopy);
        RecordingProcessControl process;
        RecordingNotifier notifier;

        // Returns false when the copy cannot be deleted.
        QVERIFY(!finishRebrandedFirstStart(files, process, notifier, opener, packaging, impatient));

        QCOMPARE(notifier.events.size(), 1);
        // The notice names the copy, followed by a full stop.
        QVERIFY2(notifier.events[0].contains(files.temporaryCopy + QLatin1Char('.')), qPrintable(notifier.events[0]));
        // This process is asked to end.
        QCOMPARE(process.ended, 1);
        QCOMPARE(readFile(files.mainFile), tempImage);
    }

    // The installed program's files: "lariton" in the working folder, the program
    // itself elsewhere.
    void filesOfAProgramFromElsewhere()
    {
        // From another folder, both names are built in the working folder, not beside the
        // installed program.
        const RebrandingFiles f = RebrandingFiles::inWorkingFolder(QStringLiteral("/home/a/Documents/Ларитон"),
                                                                   QStringLiteral("/usr/bin/lariton"));
        QCOMPARE(f.mainFile, QStringLiteral("/home/a/Documents/Ларитон/lariton"));
        QCOMPARE(f.temporaryCopy, QStringLiteral("/home/a/Documents/Ларитон/_lariton"));
        // The running program is not rewritten; the rebranded copy is the main file itself.
        QVERIFY(!f.rewritesRunningProgram());
        QCOMPARE(f.rebrandedCopy(), f.mainFile);
        // No working folder: no file names at all, never ones relative to where it started.
        const RebrandingFiles nowhere = RebrandingFiles::inWorkingFolder(QString(), QStringLiteral("/usr/bin/lariton"));
        // An empty working folder gives empty names.
        QCOMPARE(nowhere.mainFile, QString());
        QCOMPARE(nowhere.rebrandedCopy(), QString());
        // The files from init come from around: they rewrite the running program and have no
        // rebranded copy.
        QVERIFY(files.rewritesRunningProgram());
        QCOMPARE(files.rebrandedCopy(), QString());
    }

    // One process less: the new main file is the installed program with the new block,
    // replacing an earlier copy, and the installed program starts again with "CVT".
    void aProgramFromElsewhereWritesTheMainFileAndStartsItselfAgain()
    {
        QVERIFY(QDir(dir->path()).mkpath("usr/bin"));
        QVERIFY(QDir(dir->path()).mkpath("Documents/Ларитон"));
        const QString installed = dir->filePath("usr/bin/lariton");
        // Extra permissions for others, so the check below shows the new main file takes exactly
        // these.
        writeProgram(installed, mainImage, kExecutable | QFileDevice::ReadOther | QFileDevice::ExeOther);
        const RebrandingFiles fromElsewhere =
            RebrandingFiles::inWorkingFolder(dir->filePath("Documents/Ларитон"), installed);
        // An earlier copy in the working folder, which must be replaced.
        writeProgram(fromElsewhere.mainFile, tempImage);
        RecordingProcessControl process;
        RecordingNotifier notifier;

        QVERIFY(writeRebrandedCopy(storable(rebrandedSettings()), fromElsewhere, process, notifier));

        QCOMPARE(notifier.events, QStringList());
        QCOMPARE(process.started.size(), 1);
        // One new process only: the installed program again, with "CVT".
        QCOMPARE(process.started[0].program, installed);
        QCOMPARE(process.started[0].arguments, QStringList{"CVT"});
        QCOMPARE(process.ended, 1);
        // The new main file is the installed image with the new block after it.
        QVERIFY(readFile(fromElsewhere.mainFile).startsWith(mainImage));
        QCOMPARE(blockOf(fromElsewhere.mainFile), rebrandedSettings());
        QCOMPARE(QFileInfo(fromElsewhere.mainFile).permissions(), QFileInfo(installed).permissions());
        // The installed program itself is unchanged.
        QCOMPARE(readFile(installed), mainImage);
        // No temporary copy or other file is left in the working folder.
        QCOMPARE(QDir(fromElsewhere.folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"lariton"});
    }

    void aProgramFromElsewhereThatCannotStartAgainSaysWhereTheNewFileIs()
    {
        const QString installed = dir->filePath("installed");
        writeProgram(installed, mainImage);
        QVERIFY(QDir(dir->path()).mkdir("work"));
        const RebrandingFiles fromElsewhere = RebrandingFiles::inWorkingFolder(dir->filePath("work"), installed);
        RecordingProcessControl process;
        // Starting is refused as for a file not allowed to run.
        process.refusal = failureOf(Failure::What::NotExecutable);
        RecordingNotifier notifier;

        QVERIFY(!writeRebrandedCopy(storable(rebrandedSettings()), fromElsewhere, process, notifier));

        QCOMPARE(notifier.events.size(), 1);
        // The notice first says where the new file was written, then the reason.
        QVERIFY2(notifier.events[0].startsWith(
                     QStringLiteral("Новая программа записана в %1, ").arg(fromElsewhere.mainFile)),
                 qPrintable(notifier.events[0]));
        QVERIFY(notifier.events[0].contains(QStringLiteral("файлу не разрешено запускаться как программе")));
        // Not ended, as the start failed.
        QCOMPARE(process.ended, 0);
        // The written main file stays despite the failed start, unlike the copy in the
        // running-program case.
        QCOMPARE(blockOf(fromElsewhere.mainFile), rebrandedSettings());
    }

    void theInstalledProgramsFirstStartShowsTheNewFile_data()
    {
        QTest::addColumn<bool>("copyThere");
        QTest::addColumn<HandOnOutcome>("package");
        QTest::addColumn<QString>("message");
        // %1 is filled with the test folder at run time, in both the package path and this text.
        const QString copy = QStringLiteral("Программа с Вашими ссылками:\n%1/lariton");
        // Success message, the package path, then the copy's path.
        QTest::newRow("after a rebranding, with its package")
            << true << HandOnOutcome{QStringLiteral("%1/lariton_5.0.1-1+p0123abcd_amd64.deb"), {}}
            << QStringLiteral(
                   "Новый проект создан!\nРаздавайте этот пакет: он устанавливает программу с Вашими "
                   "ссылками.\n%1/lariton_5.0.1-1+p0123abcd_amd64.deb\n")
                   + copy;
        // When packaging fails, the copy's path comes first, then a line saying why no package was
        // made.
        QTest::newRow("after a rebranding, the package not made")
            << true << HandOnOutcome{{}, failureOf(Failure::What::ToolMissing, QStringLiteral("dpkg-deb"))}
            << QStringLiteral("Новый проект создан!\n") + copy
                   + QStringLiteral(
                       "\nПакет для раздачи не создан: в системе нет программы dpkg-deb (она есть в каждой "
                       "системе на основе Debian, в пакете dpkg).");
        // Without the file the first start only reports success, and packaging is never asked.
        QTest::newRow("started with CVT by hand, no copy")
            << false << HandOnOutcome{} << QStringLiteral("Новый проект создан!");
    }

    void theInstalledProgramsFirstStartShowsTheNewFile()
    {
        QFETCH(bool, copyThere);
        QFETCH(HandOnOutcome, package);
        QFETCH(QString, message);
        const RebrandingFiles fromElsewhere =
            RebrandingFiles::inWorkingFolder(dir->path(), QStringLiteral("/usr/bin/lariton"));
        if (copyThere)
            writeProgram(fromElsewhere.mainFile, tempImage);
        package.packagePath = package.packagePath.arg(dir->path());
        packaging.outcome = package;
        RecordingProcessControl process;
        RecordingNotifier notifier;

        QVERIFY(finishRebrandedFirstStart(fromElsewhere, process, notifier, opener, packaging, impatient));

        QCOMPARE(notifier.events, QStringList{message.arg(dir->path())});
        if (copyThere) {
            // Packaging is asked once with the working folder, the installed program and the new
            // main file.
            QCOMPARE(packaging.asked,
                     QStringList{dir->path() + QStringLiteral("|/usr/bin/lariton|") + fromElsewhere.mainFile});
            // The working folder is opened once.
            QCOMPARE(opener.opened, QStringList{dir->path()});
        } else {
            QCOMPARE(packaging.asked, QStringList());
            QCOMPARE(opener.opened, QStringList());
        }
        QCOMPARE(process.ended, 0);
    }

    // What is checked before the participant is promised a restart.
    void whatStopsTheNewProgramIsKnownBeforehand_data()
    {
        // A kind of obstacle and a path under the test folder, "main" and a size, "nowhere", or
        // empty for none.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("fromElsewhere");
        QTest::addColumn<bool>("stopped");
        QTest::addColumn<Failure::What>("what");
        QTest::addColumn<Failure::During>("during");
        QTest::addColumn<QString>("named");        // the path the failure names, under the test folder
        QTest::addColumn<qint64>("freeBelowRoom"); // the disk's free bytes less the room asked; none: as it is
        using What = Failure::What;
        using During = Failure::During;
        // The lowest qint64 means: use the real free space.
        const qint64 asItIs = std::numeric_limits<qint64>::min();
        const QString working = QStringLiteral("Documents/Ларитон");
        QTest::newRow("working folder made") << "" << true << false << What::System << During::Unsaid << "" << asItIs;
        QTest::newRow("own folder") << "" << false << false << What::System << During::Unsaid << "" << asItIs;
        // Free space equal to roomForCopy passes; one byte less fails.
        QTest::newRow("room for the copy, not a byte more")
            << "" << true << false << What::System << During::Unsaid << "" << qint64(0);
        QTest::newRow("a byte too little for the copy")
            << "" << true << true << What::NoRoomForProgram << During::Unsaid << working << qint64(-1);
        // For the running program, room is counted from the 2 MiB main file, not the missing
        // installed program.
        QTest::newRow("a byte too little for a copy of the main file")
            << "main 2097152" << false << true << What::NoRoomForProgram << During::Unsaid << working << qint64(-1);
        // A dangling link or a plain file at the working folder's path stops it while making that
        // folder.
        QTest::newRow("a link to nothing in the working folder's place")
            << "dangling Documents/Ларитон" << true << true << What::DanglingLinkInPlace << During::MakingWorkingFolder
            << working << asItIs;
        QTest::newRow("a file in the working folder's place")
            << "file Documents/Ларитон" << true << true << What::FileInPlace << During::MakingWorkingFolder << working
            << asItIs;
        // Folders in the files' places stop it as a writing failure.
        QTest::newRow("a folder where the new main file goes")
            << "folder Documents/Ларитон/lariton" << true << true << What::IsFolder << During::Writing
            << working + "/lariton" << asItIs;
        QTest::newRow("a folder where the temporary copy goes")
            << "folder Documents/Ларитон/_lariton" << false << true << What::IsFolder << During::Writing
            << working + "/_lariton" << asItIs;
        // From elsewhere no '_' copy is written, so a folder with that name is no obstacle.
        QTest::newRow("a folder named _lariton does not matter from elsewhere")
            << "folder Documents/Ларитон/_lariton" << true << false << What::System << During::Unsaid << "" << asItIs;
        QTest::newRow("no documents folder")
            << "nowhere" << true << true << What::NoDocumentsFolder << During::Unsaid << "" << asItIs;
    }

    void whatStopsTheNewProgramIsKnownBeforehand()
    {
        QFETCH(QString, setup);
        QFETCH(bool, fromElsewhere);
        QFETCH(bool, stopped);
        QFETCH(Failure::What, what);
        QFETCH(Failure::During, during);
        QFETCH(QString, named);
        QFETCH(qint64, freeBelowRoom);
        const QString working = dir->filePath("Documents/Ларитон");
        // Stands for the installed program; not there, it counts as no bytes.
        const QString installedProgram = dir->filePath("usr/bin/lariton");
        // The part after the first space: a path, or a size for "main".
        const QString at = setup.section(' ', 1);
        if (setup.startsWith("dangling ")) {
            QVERIFY(QDir(dir->path()).mkpath("Documents"));
            // A link to a path that never exists.
            QVERIFY(QFile::link(dir->filePath("gone"), dir->filePath(at)));
        } else if (setup.startsWith("main ")) {
            QVERIFY(QDir().mkpath(working));
            // A main file of the given size, from which room is counted.
            writeFile(working + "/lariton", QByteArray(at.toLongLong(), 'x'));
        } else if (setup.startsWith("file ")) {
            QVERIFY(QDir(dir->path()).mkpath("Documents"));
            writeFile(dir->filePath(at), "x");
        } else if (setup.startsWith("folder ")) {
            blockWithFolder(dir->filePath(at));
        }
        RebrandingFiles checked;
        if (setup == "nowhere")
            checked = RebrandingFiles::inWorkingFolder(QString(), installedProgram);
        else if (fromElsewhere)
            checked = RebrandingFiles::inWorkingFolder(working, installedProgram);
        else
            checked = RebrandingFiles::around(working, QStringLiteral("lariton"), QString());

        // Real free space unless the row sets an offset.
        FreeSpaceProbe probe = &freeBytesIn;
        // A missing file counts as 0 bytes.
        const qint64 program =
            QFileInfo(checked.rewritesRunningProgram() ? checked.mainFile : checked.installedProgram).size();
        if (freeBelowRoom != std::numeric_limits<qint64>::min())
            probe = [=](const QString &) { return std::optional<qint64>(roomForCopy(program) + freeBelowRoom); };
        const std::optional<Failure> failure = whyRebrandingCannotWrite(checked, probe);
        QCOMPARE(bool(failure), stopped);
        if (!stopped) {
            // A passing check leaves the working folder made.
            QVERIFY(QFileInfo(working).isDir());
            return;
        }
        QCOMPARE(failure->what, what);
        QCOMPARE(failure->during, during);
        // Relative to the test folder, or empty when the row names no path.
        QCOMPARE(failure->path, named.isEmpty() ? QString() : dir->filePath(named));
        if (what == Failure::What::NoRoomForProgram) {
            // count is the room needed, bound the free space reported.
            QCOMPARE(failure->count, roomForCopy(program));
            QCOMPARE(failure->bound, roomForCopy(program) + freeBelowRoom);
        }
    }
};

// Runs the tests with a QCoreApplication; the moc include is needed for the Q_OBJECT class in this
// .cpp.
QTEST_GUILESS_MAIN(SelfRewriteTest)
#include "tst_self_rewrite.moc"
