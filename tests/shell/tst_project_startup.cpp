/*
 * Tests that start-up reads the settings block found after the marker in an executable-like file,
 * and falls back to the defaults with a notice when there is no block, when it is cut short, when
 * the file is missing, or when its values expand without bound. It also checks the progress values
 * the search reports and the button 15 caption, built from the "earn" setting. Each test writes
 * its files into one QTemporaryDir and adds a block with writeBlockInto or appendRawConfigBlock.
 * It then loads with loadProjectSettings through a RecordingProgress, which keeps every reported
 * value. A last test checks that showStartupProgress pauses only when the bar is at 100.
 */
#include "ConfigBlockFile.h"
#include "ConfigBlockFixture.h"
#include "ProjectStartup.h"
#include "RawConfigBlock.h"
#include "StartupProgress.h"
#include "TestFiles.h"
#include "TestSettings.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// The marker as the file format defines it.
const QByteArray kMarker("INFA>");

// Stands for the rest of an executable: no marker in it.
QByteArray filler(qsizetype n)
{
    // One repeated byte that is not the marker's first byte cannot form the marker, so any marker
    // the search finds must come from the block written after it.
    return QByteArray(n, 'z');
}

// Progress double: processPendingEvents does nothing, so loading runs without an event loop;
// values keeps every setProgress value in order and pauses counts pauseAtFullBar calls.
class RecordingProgress final : public StartupProgressDisplay {
public:
    void setProgress(int value) override { values << value; }
    void processPendingEvents() override {}
    void pauseAtFullBar() override { ++pauses; }
    QList<int> values;
    int pauses = 0;
};

} // namespace

// The settings as start-up reads them: the executable's block, or the defaults and a
// notice; the progress the search reports; the button 15 caption.
class ProjectStartupTest final : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // The member name hides the free function, so the call below needs the :: qualifier; the file
    // always lands inside the temporary folder and its full path is returned.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        QString path = dir.filePath(name);
        ::writeFile(path, bytes);
        return path;
    }

    // An empty optional means the block was written, which is why callers check it with
    // QVERIFY(!...).
    std::optional<Failure> writeBlock(const QString &path, const ProjectSettings &settings)
    {
        return writeBlockInto(path, settings);
    }

private slots:
    // Empty "earn" and "soft" in the block must stay empty and not be replaced by their defaults,
    // so the caption ends right after the fixed text.
    void startupUsesBlockOrDefaults()
    {
        ProjectSettings withEmptyEarn = defaultProjectSettings();
        setSetting(withEmptyEarn, "earn", QString());
        setSetting(withEmptyEarn, "soft", QString());
        const QString blockPath = writeFile("with-block.bin", filler(13000));
        QVERIFY(!writeBlock(blockPath, withEmptyEarn));

        RecordingProgress progress;
        SettingsStartup startup = loadProjectSettings(blockPath, progress);
        QVERIFY(startup.blockFound);
        QVERIFY(startup.notice.isEmpty());
        QCOMPARE(startup.button15Caption, QStringLiteral("Всё о проекте на "));
        QCOMPARE(lookupSetting(startup.settings, "soft"), QString()); // no default creeps in
        QCOMPARE(startup.settings, withEmptyEarn);
        QCOMPARE(progress.values, (QList<int>{11, 12}));

        const QString plainPath = writeFile("no-block.bin", filler(13000));
        // The same RecordingProgress is reused here; its values are not compared again for this
        // second load.
        startup = loadProjectSettings(plainPath, progress);
        QVERIFY(!startup.blockFound);
        QCOMPARE(startup.settings, defaultProjectSettings());
        QCOMPARE(startup.button15Caption,
                 QStringLiteral("Всё о проекте на ") + lookupSetting(startup.settings, "earn"));
    }

    void damagedOrUnreadableFilesFallBackToDefaults_data()
    {
        QTest::addColumn<int>("cut"); // bytes removed from the end of a good block; -1: no file
        QTest::newRow("record cut in the last field") << 1;
        QTest::newRow("record cut inside a length") << 120;
        QTest::newRow("only the marker left") << 300;
        QTest::newRow("file missing") << -1;
    }

    void damagedOrUnreadableFilesFallBackToDefaults()
    {
        QFETCH(int, cut);
        ProjectSettings settings = defaultProjectSettings();
        setSetting(settings, "earn", "mine.ru");
        // A 150-character value makes the block long enough that even the 300-byte cut still
        // leaves the marker, as checked below.
        setSetting(settings, "link4", QString(150, QLatin1Char('k')));
        QString path = dir.filePath("missing.bin");
        // A cut of -1 skips writing, so the path points at a file that was never made.
        if (cut >= 0) {
            const QString good = writeFile("good.bin", filler(500));
            QVERIFY(!writeBlock(good, settings));
            QByteArray bytes = readFile(good);
            bytes.chop(cut);
            // Keeps every row a damaged block rather than an absent one: the cut must never reach
            // the marker.
            QVERIFY(bytes.contains(kMarker));
            path = writeFile("cut.bin", bytes);
        }
        RecordingProgress progress;
        const SettingsStartup startup = loadProjectSettings(path, progress);
        QVERIFY(!startup.blockFound);
        QVERIFY(!startup.notice.isEmpty());
        QVERIFY(startup.notice.contains(QStringLiteral("по умолчанию")));
        QCOMPARE(startup.settings, defaultProjectSettings());
    }

    // A block written by any other program, by the format alone. Values that name each
    // other until a page would outgrow the memory make it as unusable as a damaged one.
    void blocksOfOtherWritersAreCheckedForRunawayValues_data()
    {
        QTest::addColumn<bool>("runaway");
        QTest::newRow("plain values") << false;
        QTest::newRow("values that name each other") << true;
    }

    // The block is added by the format alone, not by the program's writer. A chain of values that
    // name each other must be rejected like damage, and the notice must name the «earn» key and
    // the file.
    void blocksOfOtherWritersAreCheckedForRunawayValues()
    {
        QFETCH(bool, runaway);
        ProjectSettings written = defaultProjectSettings();
        setSetting(written, "earn", "other-writer.ru");
        if (runaway)
            written = runawayChainSettings();
        const QString path = writeFile("other-writer.bin", filler(7000));
        appendRawConfigBlock(path, written);

        RecordingProgress progress;
        const SettingsStartup startup = loadProjectSettings(path, progress);
        QCOMPARE(startup.blockFound, !runaway);
        QCOMPARE(startup.settings, runaway ? defaultProjectSettings() : written);
        QCOMPARE(startup.button15Caption,
                 QStringLiteral("Всё о проекте на ") + lookupSetting(startup.settings, "earn"));
        if (runaway) {
            QVERIFY2(startup.notice.contains(QStringLiteral("«earn»")), qPrintable(startup.notice));
            QVERIFY2(startup.notice.contains(path), qPrintable(startup.notice));
            QVERIFY(startup.notice.endsWith(QStringLiteral("Программа запущена с настройками по умолчанию.")));
        } else {
            QCOMPARE(startup.notice, QString());
        }
    }

    // 101 is passed through unchanged like the rest, and only the exact value 100 calls
    // pauseAtFullBar, so 99 and 101 add no pause.
    void fullBarPausesOnlyAtHundred()
    {
        RecordingProgress progress;
        for (int v : {10, 20, 99, 101, 100})
            showStartupProgress(progress, v);
        QCOMPARE(progress.values, (QList<int>{10, 20, 99, 101, 100}));
        QCOMPARE(progress.pauses, 1);
    }
};

QTEST_GUILESS_MAIN(ProjectStartupTest)
#include "tst_project_startup.moc"
