#include "ScratchEntries.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

using ScratchEntries::Kind;

namespace {

const QString kSitePattern = QStringLiteral("\\.site-[0-9a-f]{8}");
const QString kCopyPattern = QStringLiteral("\\.lariton\\.[A-Za-z]{6}");

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

bool makeFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("written") == 7;
}

// A folder with a file in it, as a killed site write leaves it.
bool makeFolder(const QString &path)
{
    return QDir().mkdir(path) && makeFile(path + QStringLiteral("/index.html"));
}

} // namespace

// Hidden entries of a writer: those nobody holds are a killed writer's leftovers and go;
// held ones, other names, other kinds and symbolic links stay.
class ScratchEntriesTest final : public QObject {
    Q_OBJECT

private slots:
    void onlyFreeEntriesOfTheKindAndNameGo_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("made"); // "file", "folder" or "link" (to a folder with a file)
        QTest::addColumn<bool>("held");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("removed");

        const int folder = int(Kind::Folder);
        const int file = int(Kind::File);
        QTest::newRow("site folder nobody holds") << ".site-0123abcd"
                                                  << "folder" << false << kSitePattern << folder << true;
        QTest::newRow("site folder being written") << ".site-0123abcd"
                                                   << "folder" << true << kSitePattern << folder << false;
        QTest::newRow("a file of a site folder's name") << ".site-0123abcd"
                                                        << "file" << false << kSitePattern << folder << false;
        QTest::newRow("a link of a site folder's name") << ".site-0123abcd"
                                                        << "link" << false << kSitePattern << folder << false;
        QTest::newRow("not hexadecimal") << ".site-0123abcg"
                                         << "folder" << false << kSitePattern << folder << false;
        QTest::newRow("nine digits") << ".site-0123abcd0"
                                     << "folder" << false << kSitePattern << folder << false;
        QTest::newRow("not hidden") << "site-0123abcd"
                                    << "folder" << false << kSitePattern << folder << false;
        QTest::newRow("copy nobody holds") << ".lariton.AbCdEf"
                                           << "file" << false << kCopyPattern << file << true;
        QTest::newRow("copy being written") << ".lariton.AbCdEf"
                                            << "file" << true << kCopyPattern << file << false;
        QTest::newRow("copy to another name") << ".larito.AbCdEf"
                                              << "file" << false << kCopyPattern << file << false;
        QTest::newRow("a folder of a copy's name") << ".lariton.AbCdEf"
                                                   << "folder" << false << kCopyPattern << file << false;
        QTest::newRow("a link of a copy's name") << ".lariton.AbCdEf"
                                                 << "link" << false << kCopyPattern << file << false;
    }

    void onlyFreeEntriesOfTheKindAndNameGo()
    {
        QFETCH(QString, name);
        QFETCH(QString, made);
        QFETCH(bool, held);
        QFETCH(QString, pattern);
        QFETCH(int, kind);
        QFETCH(bool, removed);

        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        const QString target = dir.filePath(QStringLiteral("target"));
        ScratchEntries::Created entry;
        if (held) {
            entry = ScratchEntries::createHeld(dir.path(), Kind(kind), [&] {
                return (made == "folder" ? makeFolder(path) : makeFile(path)) ? path : QString();
            });
            QCOMPARE(entry.path, path);
            QVERIFY(entry.hold.held());
        } else if (made == "link") {
            QVERIFY(makeFolder(target));
            QVERIFY(QFile::link(target, path));
        } else {
            QVERIFY(made == "folder" ? makeFolder(path) : makeFile(path));
        }
        const QStringList before = entries(dir.path());

        ScratchEntries::removeLeftovers(dir.path(), pattern, Kind(kind));
        QStringList expected = before;
        if (removed)
            expected.removeOne(name);
        QCOMPARE(entries(dir.path()), expected);
        if (made == "link")
            QCOMPARE(entries(target), QStringList{"index.html"});
    }

    // The hold ends with its writer, as it ends when the writer is killed.
    void aReleasedEntryIsALeftover()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral(".site-89abcdef"));
        {
            const ScratchEntries::Created entry = ScratchEntries::createHeld(
                dir.path(), Kind::Folder, [&] { return makeFolder(path) ? path : QString(); });
            QVERIFY(entry.hold.held());
            ScratchEntries::removeLeftovers(dir.path(), kSitePattern, Kind::Folder);
            QVERIFY(QFileInfo(path).isDir());
        }
        ScratchEntries::removeLeftovers(dir.path(), kSitePattern, Kind::Folder);
        QCOMPARE(entries(dir.path()), QStringList());
    }

    // A writer that could not make its entry learns why from errno, as without the hold.
    void aFailedCreationKeepsItsReason()
    {
        QTemporaryDir dir;
        const ScratchEntries::Created entry = ScratchEntries::createHeld(dir.path(), Kind::File, [] {
            errno = ENOSPC;
            return QString();
        });
        const int reason = errno;
        QVERIFY(entry.path.isEmpty());
        QVERIFY(!entry.hold.held());
        QCOMPARE(reason, ENOSPC);
    }
};

QTEST_GUILESS_MAIN(ScratchEntriesTest)
#include "tst_scratch_entries.moc"
