/*
 * Tests the start-up sequence by feeding it program files on disk and recording every call it
 * makes into one log, then comparing that log with the expected order of steps. One recorder
 * stands in for every window, progress, banner, rebranding and notifier role, so calls from
 * different roles land in the single list in the order they really happen. The test case writes
 * three program files once: a plain one, one with a settings block appended, and one whose block
 * ends too soon. Each test then runs a fresh sequence with a fixed random fraction, so the
 * banner's first picture can be predicted.
 */
#include "BannerControl.h"
#include "ConfigBlock.h"
#include "ConfiguredCopy.h"
#include "ProgramData.h"
#include "RebrandingStarts.h"
#include "StartupProgress.h"
#include "StartupSequence.h"
#include "TestSettings.h"
#include "UserNotifier.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Everything start-up touches, writing into one log in the order it happens.
class StartupRecorder final : public StartupWindows,
                              public StartupProgressDisplay,
                              public BannerControl,
                              public RebrandingStarts,
                              public UserNotifier {
public:
    // Shared by all five roles, so the order of entries is the order of calls across roles, which
    // the tests compare as a whole.
    QStringList log;
    // Stays -1 until startRotation is called, so a run that never starts the banner leaves -1
    // here.
    int picture = -1;

    void showSplash() override { log << "splash show"; }
    void hideSplash() override { log << "splash hide"; }
    void setButton15Caption(const QString &caption) override { log << "button15 " + caption; }
    void setCaption(const QString &caption) override { log << "caption " + caption; }
    void showMainWindow() override { log << "main show"; }

    void setProgress(int value) override { log << QStringLiteral("progress %1").arg(value); }
    void processPendingEvents() override { log << "events"; }
    void pauseAtFullBar() override { log << "pause"; }

    // Keeps the first picture for the picture tests and turns rotation on, which the normal-start
    // test later reads back through isRotating.
    void startRotation(int firstPicture) override
    {
        picture = firstPicture;
        m_rotating = true;
        log << QStringLiteral("banner start %1").arg(firstPicture);
    }
    bool isRotating() const override { return m_rotating; }
    void setRotating(bool on) override { m_rotating = on; }

    void finishTempCopy() override { log << "finish temporary copy"; }
    void completeFirstStart() override { log << "complete first start"; }

    void showMessage(const QString &text) override { log << "message " + text; }
    void beep() override { log << "beep"; }

private:
    bool m_rotating = false;
};

// In the expected logs each progress value is followed by one pass of pending events, so this
// returns that pair, e.g. progress(70) gives "progress 70", "events".
QStringList progress(int value)
{
    return {QStringLiteral("progress %1").arg(value), "events"};
}

// Built from the default "earn" setting rather than written out, so the expected logs follow
// whatever the defaults hold.
const QString kDefaultCaption = QStringLiteral("button15 Всё о проекте на ")
                                + lookupSetting(defaultProjectSettings(), QStringLiteral("earn"));

} // namespace

class StartupTest final : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder;
    QString plainProgram;   // 13,000 bytes, no block: the search reports 11 and 12
    QString brandedProgram; // the same with a block behind it
    QString damagedProgram; // the same with a block cut short

    // Hands the one recorder in for every role and pins the random draw to the given fraction. The
    // default of 0.5 puts the banner's first picture at 1 in the normal-start log.
    StartupOutcome run(StartupRecorder &recorder, ProgramData &data, const QString &path, const QString &name,
                       const QStringList &arguments = {}, double fraction = 0.5)
    {
        StartupSequence sequence(data, recorder, recorder, recorder, recorder, recorder);
        sequence.setRandomFraction([fraction] { return fraction; });
        return sequence.run({path, name, arguments});
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        plainProgram = folder.filePath("lariton");
        QFile plain(plainProgram);
        QVERIFY(plain.open(QIODevice::WriteOnly));
        // 13,000 bytes of filler and nothing else, so a search for a settings block finds none.
        plain.write(QByteArray(13000, 'x'));
        plain.close();

        ProjectSettings branded = defaultProjectSettings();
        setSetting(branded, "earn", "mine.example");
        setSetting(branded, "nizrec", "A(x)B(y)");
        brandedProgram = folder.filePath("branded");
        // The check treats a result that converts to false as success; the branded copy carries
        // the changed "earn" and "nizrec" settings.
        QVERIFY(!writeConfiguredCopy(storable(branded), plainProgram, brandedProgram));

        damagedProgram = folder.filePath("damaged");
        QVERIFY(QFile::copy(plainProgram, damagedProgram));
        QFile damaged(damagedProgram);
        QVERIFY(damaged.open(QIODevice::Append));
        // The marker followed by a tail shorter than a block, so a block begins but cannot be read
        // through. The explicit size keeps all four bytes of the literal.
        damaged.write(ConfigBlock::marker()
                      + QByteArray("\x05\x00"
                                   "ab",
                                   4));
    }

    void normalStart_runsEveryStepInOrder()
    {
        StartupRecorder recorder;
        ProgramData data;
        QCOMPARE(run(recorder, data, plainProgram, "lariton"), StartupOutcome::Running);

        // Splash first, then steps 10 and 20, the block search's 11 and 12, both captions, 70 and
        // 80, the banner, the full bar with its pause, and the main window shown before the splash
        // is hidden.
        const QStringList expected =
            QStringList{"splash show"} + progress(10) + progress(20) + progress(11) + progress(12)
            + QStringList{kDefaultCaption, "caption Проект Ларитон. Версия 5.0.1."} + progress(70) + progress(80)
            + QStringList{"banner start 1"} + progress(100) + QStringList{"pause", "main show", "splash hide"};
        QCOMPARE(recorder.log, expected);
        QCOMPARE(data.settings, defaultProjectSettings());
        QVERIFY(!data.adList.isEmpty());
        QVERIFY(recorder.isRotating());
    }

    void blockInTheProgram_givesItsSettingsAndAdLines()
    {
        StartupRecorder recorder;
        ProgramData data;
        run(recorder, data, brandedProgram, "branded");
        QVERIFY(recorder.log.contains("button15 Всё о проекте на mine.example"));
        QCOMPARE(lookupSetting(data.settings, "earn"), QString("mine.example"));
        // The single "nizrec" value "A(x)B(y)" is expected to come back as two ad lines, one per
        // name and bracketed text.
        QCOMPARE(data.adList, (AdList{{"A", "x"}, {"B", "y"}}));
        QVERIFY(recorder.log.filter("message").isEmpty());
    }

    void damagedBlock_isToldInAMessageAndTheDefaultsApply()
    {
        StartupRecorder recorder;
        ProgramData data;
        QCOMPARE(run(recorder, data, damagedProgram, "damaged"), StartupOutcome::Running);
        const QStringList messages = recorder.log.filter(QRegularExpression("^message "));
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().contains("повреждён"), qPrintable(messages.first()));
        // The damage message has to come before the default caption is set, so the user is told
        // before the defaults are put in place.
        QVERIFY(recorder.log.indexOf(messages.first()) < recorder.log.indexOf(kDefaultCaption));
        QCOMPARE(data.settings, defaultProjectSettings());
        QVERIFY(recorder.log.contains("main show"));
    }

    void temporaryCopy_showsNoSplashAndEndsAfterItsWork()
    {
        StartupRecorder recorder;
        ProgramData data;
        // With a name that starts with an underscore, the run is expected to end rather than keep
        // running, with no splash and only the first two steps before the copy finishes.
        QCOMPARE(run(recorder, data, plainProgram, "_lariton"), StartupOutcome::Ended);
        QCOMPARE(recorder.log, progress(10) + progress(20) + QStringList{"finish temporary copy"});
        // Index 1 holding "earn" shows the setting keys were registered before the run ended
        // early.
        QCOMPARE(data.settings[1].key, QString("earn")); // the keys were registered first
    }

    void firstStartAfterRebranding_completesItBeforeTheSettingsAreRead()
    {
        StartupRecorder recorder;
        ProgramData data;
        // A single argument of exactly "CVT" is expected to finish the first start after step 20
        // and before the block search's step 11.
        QCOMPARE(run(recorder, data, plainProgram, "lariton", {"CVT"}), StartupOutcome::Running);
        const QStringList expectedStart = QStringList{"splash show"} + progress(10) + progress(20)
                                          + QStringList{"complete first start"} + progress(11);
        QCOMPARE(recorder.log.mid(0, expectedStart.size()), expectedStart);
        QVERIFY(recorder.log.contains("main show"));
    }

    // Each row must not count as a first start: a lower-case argument, "CVT" with another
    // argument, and an unrelated option.
    void otherArguments_areAnOrdinaryStart_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("lower case") << QStringList{"cvt"};
        QTest::newRow("with another") << QStringList{"CVT", "x"};
        QTest::newRow("other") << QStringList{"--x"};
    }

    void otherArguments_areAnOrdinaryStart()
    {
        QFETCH(QStringList, arguments);
        StartupRecorder recorder;
        ProgramData data;
        run(recorder, data, plainProgram, "lariton", arguments);
        QVERIFY(!recorder.log.contains("complete first start"));
        QVERIFY(recorder.log.contains("main show"));
    }

    void startPicture_fromTheRandomFraction_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<int>("picture");
        // The rows agree with taking the whole part of three times the fraction: 0.3333 gives
        // 0.9999 and picture 0, one third plus a little gives 1, and 0.999999 gives 2.999997 and
        // picture 2.
        QTest::newRow("0") << 0.0 << 0;
        QTest::newRow("just under a third") << 0.3333 << 0;
        QTest::newRow("a third") << 1.0 / 3.0 + 1e-9 << 1;
        QTest::newRow("two thirds") << 2.0 / 3.0 + 1e-9 << 2;
        QTest::newRow("almost 1") << 0.999999 << 2;
    }

    void startPicture_fromTheRandomFraction()
    {
        QFETCH(double, fraction);
        QFETCH(int, picture);
        StartupRecorder recorder;
        ProgramData data;
        run(recorder, data, plainProgram, "lariton", {}, fraction);
        QCOMPARE(recorder.picture, picture);
    }

    void startPicture_overManyStarts_isZeroOneOrTwo()
    {
        // The program's own clock-seeded draw, as every real start makes it.
        QSet<int> seen;
        // No fraction is set, so each start draws its own. Over 300 starts each of the three
        // pictures is expected to show up at least once, and no other value.
        for (int start = 0; start < 300; ++start) {
            StartupRecorder recorder;
            ProgramData data;
            StartupSequence sequence(data, recorder, recorder, recorder, recorder, recorder);
            sequence.run({plainProgram, "lariton", {}});
            seen.insert(recorder.picture);
        }
        QCOMPARE(seen, (QSet<int>{0, 1, 2}));
    }
};

QTEST_GUILESS_MAIN(StartupTest)
#include "tst_startup.moc"
