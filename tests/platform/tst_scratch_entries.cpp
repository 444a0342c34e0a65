#include "FailureChecks.h"
#include "ScratchEntries.h"
#include "ScratchLeftover.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using ScratchEntries::Durability;
using ScratchEntries::Placement;

namespace {

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A folder with a file in it, as a participant keeps one.
void makeFolder(const QString &path, const QString &file = QStringLiteral("notes.txt"))
{
    QVERIFY(QDir().mkpath(path));
    writeFile(path + QLatin1Char('/') + file, "the participant's");
}

// A killed writer's folder renamed to `name`, so the mark inside is a real one.
void leftoverAs(const QString &parent, const QString &name)
{
    const QString left = leaveKilledWritersFolder(parent);
    QVERIFY(!left.isEmpty());
    QVERIFY(QDir().rename(left, QDir(parent).filePath(name)));
}

// Stands for another party holding a lock on a file, as a second process would.
class ForeignLock final {
public:
    explicit ForeignLock(const QString &path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC))
    {
        m_locked = m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) == 0;
    }
    ~ForeignLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    ForeignLock(const ForeignLock &) = delete;
    ForeignLock &operator=(const ForeignLock &) = delete;
    bool locked() const { return m_locked; }

private:
    int m_fd;
    bool m_locked = false;
};

const QString kOtherName = QStringLiteral(".~lariton-abcdefghij12");

} // namespace

// A sweep removes a folder only when it has the program's name, carries the owner mark and
// nobody holds the mark; everything else, links above all, stays as it is.
class ScratchEntriesTest final : public QObject {
    Q_OBJECT

private slots:
    void onlyUnheldMarkedFoldersGo_data()
    {
        QTest::addColumn<QString>("made");
        QTest::addColumn<bool>("removed");

        QTest::newRow("a killed writer's folder") << "leftover" << true;
        QTest::newRow("an empty killed writer's folder") << "empty leftover" << true;
        QTest::newRow("a folder being written") << "held" << false;
        QTest::newRow("the participant's .lariton.Backup") << "backup file" << false;
        QTest::newRow("the participant's .site-0badcafe") << "site-like folder" << false;
        QTest::newRow("the program's name, no mark") << "unmarked" << false;
        QTest::newRow("the program's name, a mark of other text") << "other mark text" << false;
        QTest::newRow("the program's name, the mark a folder") << "mark folder" << false;
        QTest::newRow("the program's name, the mark a link to a free mark") << "mark link" << false;
        QTest::newRow("a file of the program's name") << "file" << false;
        QTest::newRow("a link of the program's name to a leftover") << "link" << false;
        QTest::newRow("a leftover one character longer") << "longer" << false;
        QTest::newRow("a leftover in capitals") << "capitals" << false;
    }

    void onlyUnheldMarkedFoldersGo()
    {
        QFETCH(QString, made);
        QFETCH(bool, removed);

        QTemporaryDir dir;
        const QString parent = dir.path();
        QString entry;
        std::unique_ptr<ScratchEntries::Folder> held;
        if (made == "leftover" || made == "empty leftover") {
            entry = QFileInfo(leaveKilledWritersFolder(parent, made == "leftover" ? "part" : QString())).fileName();
        } else if (made == "held") {
            held = std::make_unique<ScratchEntries::Folder>(parent);
            QVERIFY(held->held());
            writeFile(held->filePath("part"), "being written");
            entry = QFileInfo(held->path()).fileName();
        } else if (made == "backup file") {
            entry = ".lariton.Backup";
            writeFile(dir.filePath(entry), "the participant's");
        } else if (made == "site-like folder") {
            entry = ".site-0badcafe";
            makeFolder(dir.filePath(entry));
        } else if (made == "unmarked" || made == "other mark text" || made == "mark folder") {
            entry = kOtherName;
            makeFolder(dir.filePath(entry));
            if (made == "other mark text")
                writeFile(dir.filePath(entry + "/" + ScratchEntries::kMarkName), "mine");
            else if (made == "mark folder")
                QVERIFY(QDir().mkdir(dir.filePath(entry + "/" + ScratchEntries::kMarkName)));
        } else if (made == "mark link") {
            leftoverAs(parent, "kept-away");
            entry = kOtherName;
            makeFolder(dir.filePath(entry));
            QVERIFY(QFile::link(dir.filePath("kept-away/" + ScratchEntries::kMarkName),
                                dir.filePath(entry + "/" + ScratchEntries::kMarkName)));
        } else if (made == "file") {
            entry = kOtherName;
            writeFile(dir.filePath(entry), "the participant's");
        } else if (made == "link") {
            leftoverAs(parent, "elsewhere");
            entry = kOtherName;
            QVERIFY(QFile::link(dir.filePath("elsewhere"), dir.filePath(entry)));
        } else if (made == "longer") {
            entry = kOtherName + "3";
            leftoverAs(parent, entry);
        } else if (made == "capitals") {
            entry = ".~lariton-ABCDEFGHIJ12";
            leftoverAs(parent, entry);
        }
        QVERIFY(!entry.isEmpty());
        const QStringList before = entries(parent);
        QStringList inside;
        for (const QString &name : before)
            inside << name + ":" + entries(dir.filePath(name)).join(',');

        ScratchEntries::removeLeftovers(parent);

        QStringList expected = before;
        if (removed)
            expected.removeOne(entry);
        QCOMPARE(entries(parent), expected);
        if (!removed) {
            QStringList insideAfter;
            for (const QString &name : entries(parent))
                insideAfter << name + ":" + entries(dir.filePath(name)).join(',');
            QCOMPARE(insideAfter, inside);
        }
    }

    // A killed writer's folder may hold links (another program filled it): they go as
    // links, and what they point to stays.
    void linksInsideALeftoverAreNotFollowed()
    {
        QTemporaryDir dir;
        makeFolder(dir.filePath("outside"));
        const QString left = leaveKilledWritersFolder(dir.path());
        QVERIFY(QDir().mkdir(left + "/staging"));
        QVERIFY(QFile::link(dir.filePath("outside"), left + "/staging/usr"));
        QVERIFY(QFile::link(dir.filePath("outside/notes.txt"), left + "/notes"));

        ScratchEntries::removeLeftovers(dir.path());

        QCOMPARE(entries(dir.path()), QStringList{"outside"});
        QCOMPARE(entries(dir.filePath("outside")), QStringList{"notes.txt"});
    }

    // The writer holds its folder until it ends, whatever it did so far: a sweep after
    // each step leaves it and its contents alone.
    void theWriterHoldsItsFolderUntilItEnds_data()
    {
        QTest::addColumn<int>("steps"); // 0 made, 1 a file written, 2 the file moved out
        QTest::newRow("just made") << 0;
        QTest::newRow("a file written") << 1;
        QTest::newRow("the file moved out") << 2;
    }

    void theWriterHoldsItsFolderUntilItEnds()
    {
        QFETCH(int, steps);
        QTemporaryDir dir;
        const QString target = dir.filePath("result");
        {
            const ScratchEntries::Folder folder(dir.path());
            QVERIFY(folder.held());
            QVERIFY(QFileInfo(folder.path()).fileName().startsWith(ScratchEntries::kNamePrefix));
            QStringList kept{ScratchEntries::kMarkName};
            if (steps >= 1) {
                writeFile(folder.filePath("result"), "new");
                kept << "result";
            }
            if (steps >= 2) {
                QCOMPARE(folder.moveOut("result", target, Placement::Replace, Durability::Unsynced), 0);
                kept.removeOne("result");
            }
            ScratchEntries::removeLeftovers(dir.path());
            QCOMPARE(entries(folder.path()), kept);
        }
        // Its end removes the folder, and only the folder.
        QCOMPARE(entries(dir.path()), steps >= 2 ? QStringList{"result"} : QStringList());
    }

    // A sweep at the moment the new mark exists but is not locked yet, the one instant a
    // writer does not hold its folder: the mark has no owner's name then, and the folder stays.
    void aNewFolderIsHeldBeforeASweepCanTakeIt()
    {
        QTemporaryDir dir;
        int sweeps = 0;
        ScratchEntries::Seam seam;
        seam.beforeLock = [&](const QString &) {
            ++sweeps;
            ScratchEntries::removeLeftovers(dir.path());
        };
        const ScratchEntries::Folder folder(dir.path(), seam);
        QCOMPARE(sweeps, 1);
        QVERIFY(folder.held());
        QCOMPARE(entries(folder.path()), QStringList{ScratchEntries::kMarkName});
    }

    // Races a sweep meets: a writer that starts, and one that ends, after the sweep
    // listed the folder and before it tries a mark. The new writer keeps its folder; the
    // ended one's folder is gone, and nothing else is touched.
    void aSweepMeetsWritersAtWork()
    {
        QTemporaryDir dir;
        makeFolder(dir.filePath("mine"));
        const QString left = leaveKilledWritersFolder(dir.path());
        auto ending = std::make_unique<ScratchEntries::Folder>(dir.path());
        std::unique_ptr<ScratchEntries::Folder> starting;
        QStringList marksTried;
        ScratchEntries::Seam seam;
        seam.beforeLock = [&](const QString &mark) {
            marksTried << mark;
            ending.reset();
            if (!starting)
                starting = std::make_unique<ScratchEntries::Folder>(dir.path());
        };

        ScratchEntries::removeLeftovers(dir.path(), seam);

        QVERIFY(!marksTried.isEmpty());
        QVERIFY(starting && starting->held());
        QCOMPARE(entries(dir.path()), (QStringList{QFileInfo(starting->path()).fileName(), "mine"}));
        QVERIFY(!QFileInfo::exists(left));
    }

    // A writer that cannot lock its mark does not go ahead: after its wait it fails, in
    // Russian, and leaves nothing behind.
    void noWriterGoesAheadWithoutItsLock()
    {
        QTemporaryDir dir;
        std::unique_ptr<ForeignLock> other;
        ScratchEntries::Seam seam;
        seam.beforeLock = [&](const QString &mark) {
            other = std::make_unique<ForeignLock>(mark);
            QVERIFY(other->locked());
        };
        const ScratchEntries::Folder folder(dir.path(), seam, std::chrono::milliseconds(0));
        QVERIFY(!folder.held());
        QCOMPARE(folder.failure().what, Failure::What::ScratchBusy);
        QVERIFY(folder.failure().detail.startsWith(dir.filePath(ScratchEntries::kNamePrefix)));
        QCOMPARE(entries(dir.path()), QStringList());
    }

    void aFolderThatCannotBeMadeSaysWhy()
    {
        QTemporaryDir dir;
        const ScratchEntries::Folder folder(dir.filePath("missing"));
        QVERIFY(!folder.held());
        QCOMPARE(folder.failure(), systemFailure(ENOENT, dir.filePath("missing")));
    }

    // What leaves the folder: never over anything with NoReplace; with Synced the entry's
    // files, then the entry, reach the disk before the rename and the target's folder after.
    void movedOutEntriesReachTheDisk_data()
    {
        QTest::addColumn<bool>("folderEntry");
        QTest::addColumn<int>("durability");
        QTest::newRow("a file, synced") << false << int(Durability::Synced);
        QTest::newRow("a folder, synced") << true << int(Durability::Synced);
        QTest::newRow("a file, unsynced") << false << int(Durability::Unsynced);
    }

    void movedOutEntriesReachTheDisk()
    {
        QFETCH(bool, folderEntry);
        QFETCH(int, durability);
        QTemporaryDir dir;
        const QString target = dir.filePath("result");
        const ScratchEntries::Folder folder(dir.path());
        QVERIFY(folder.held());
        if (folderEntry)
            makeFolder(folder.filePath("result"), "index.html");
        else
            writeFile(folder.filePath("result"), "new");
        QStringList synced;
        bool renamedBeforeLastSync = false;
        ScratchEntries::observeSyncs([&](const QString &path) {
            synced << path;
            renamedBeforeLastSync = QFileInfo::exists(target);
        });
        const int error = folder.moveOut("result", target, Placement::NoReplace, Durability(durability));
        ScratchEntries::observeSyncs({});
        QCOMPARE(error, 0);
        QStringList expected;
        if (Durability(durability) == Durability::Synced) {
            if (folderEntry)
                expected << folder.filePath("result/index.html");
            expected << folder.filePath("result") << dir.path();
        }
        QCOMPARE(synced, expected);
        QCOMPARE(renamedBeforeLastSync, !expected.isEmpty());
        QVERIFY(folderEntry ? QFileInfo(target).isDir() : readFile(target) == "new");
    }

    void noReplaceLeavesWhatTookTheName_data()
    {
        QTest::addColumn<QString>("there");
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a file") << "file";
        QTest::newRow("a link to nothing") << "link";
    }

    void noReplaceLeavesWhatTookTheName()
    {
        QFETCH(QString, there);
        QTemporaryDir dir;
        const QString target = dir.filePath("result");
        if (there == "folder")
            makeFolder(target);
        else if (there == "file")
            writeFile(target, "the participant's");
        else
            QVERIFY(QFile::link(dir.filePath("nothing"), target));
        const ScratchEntries::Folder folder(dir.path());
        makeFolder(folder.filePath("result"), "index.html");
        QCOMPARE(folder.moveOut("result", target, Placement::NoReplace, Durability::Synced), EEXIST);
        QCOMPARE(QFileInfo(target).isSymLink(), there == "link");
        if (there == "folder")
            QCOMPARE(entries(target), QStringList{"notes.txt"});
        if (there == "file")
            QCOMPARE(readFile(target), QByteArray("the participant's"));
    }
};

QTEST_GUILESS_MAIN(ScratchEntriesTest)
#include "tst_scratch_entries.moc"
