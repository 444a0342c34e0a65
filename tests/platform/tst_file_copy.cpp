#include "FailureChecks.h"
#include "FileCopy.h"
#include "ScratchEntries.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/stat.h>

namespace {

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

constexpr qint64 kLimit = 1024 * 1024;

} // namespace

// A program copy: the source opened once and checked, the copy prepared in a scratch
// folder that its writer holds throughout, and on the disk before success is reported.
class FileCopyTest final : public QObject {
    Q_OBJECT

private slots:
    // A sweep while the copy is being amended (another writer's, in the same folder)
    // leaves the copy's folder alone; the copy then lands whole and the folder goes.
    void aCopyHoldsItsFolderUntilItIsInPlace()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath("source");
        const QString output = dir.filePath("output");
        writeFile(source, "program");
        QStringList duringTheCopy;
        const std::optional<Failure> failure = copyFileAtomically(source, output, kLimit, [&](QFile &copy) {
            ScratchEntries::removeLeftovers(dir.path());
            duringTheCopy = entries(dir.path());
            return copy.write("+block") == 6 ? std::nullopt : std::optional(systemFailure(EIO));
        });
        QVERIFY2(!failure, saidOf(failure));
        QCOMPARE(duringTheCopy.size(), 2);
        QVERIFY(duringTheCopy.first().startsWith(ScratchEntries::kNamePrefix));
        QCOMPARE(readFile(output), QByteArray("program+block"));
        QCOMPARE(entries(dir.path()), (QStringList{"output", "source"}));
    }

    // Success is reported once the disk holds the copy under its name: the copy, then its folder.
    void aCopyReachesTheDiskBeforeSuccess()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath("source");
        const QString output = dir.filePath("output");
        writeFile(source, "program");
        writeFile(output, "old");
        QStringList synced;
        bool inPlaceAtLastSync = false;
        ScratchEntries::observeSyncs([&](const QString &path) {
            synced << QFileInfo(path).fileName();
            inPlaceAtLastSync = readFile(output) == "program";
        });
        const std::optional<Failure> failure = copyFileAtomically(source, output, kLimit);
        ScratchEntries::observeSyncs({});
        QVERIFY2(!failure, saidOf(failure));
        QCOMPARE(synced, (QStringList{"output", QFileInfo(dir.path()).fileName()}));
        QVERIFY(inPlaceAtLastSync);
    }

    // The source is checked on the descriptor it is read through: anything but a regular
    // file within the limit is refused at once, in Russian, and nothing is written.
    void onlyARegularSourceWithinTheLimitIsCopied_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Failure::What>("what");
        QTest::addColumn<int>("errorNumber");
        QTest::newRow("a named pipe") << "fifo" << Failure::What::IsFifo << 0;
        QTest::newRow("a folder") << "folder" << Failure::What::IsFolder << 0;
        QTest::newRow("larger than the limit") << "large" << Failure::What::TooLarge << 0;
        QTest::newRow("nothing") << "missing" << Failure::What::System << ENOENT;
    }

    void onlyARegularSourceWithinTheLimitIsCopied()
    {
        QFETCH(QString, kind);
        QFETCH(Failure::What, what);
        QFETCH(int, errorNumber);
        QTemporaryDir dir;
        const QString source = dir.filePath("source");
        if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(source).constData(), 0600), 0);
        else if (kind == "folder")
            QVERIFY(QDir().mkdir(source));
        else if (kind == "large")
            writeFile(source, QByteArray(kLimit + 1, 'x'));
        const QStringList before = entries(dir.path());
        const std::optional<Failure> failure = copyFileAtomically(source, dir.filePath("output"), kLimit);
        QVERIFY(failure);
        QCOMPARE(failure->what, what);
        QCOMPARE(failure->errorNumber, errorNumber);
        QCOMPARE(failure->during, Failure::During::Reading);
        QCOMPARE(failure->path, source);
        QCOMPARE(entries(dir.path()), before);
    }

    // The copy keeps the source's permissions, as fstat gave them.
    void theCopyKeepsThePermissions()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath("source");
        writeFile(source, "program");
        QVERIFY(QFile::setPermissions(source, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                                  | QFileDevice::ExeOther));
        QVERIFY(!copyFileAtomically(source, dir.filePath("output"), kLimit));
        QCOMPARE(QFileInfo(dir.filePath("output")).permissions(), QFileInfo(source).permissions());
    }
};

QTEST_GUILESS_MAIN(FileCopyTest)
#include "tst_file_copy.moc"
