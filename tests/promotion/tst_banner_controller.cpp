#include "ManualClock.h"
#include "RecordingBannerView.h"
#include "RecordingLinkOpener.h"
#include "TestSettings.h"

#include "BannerController.h"
#include "Wait.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <tuple>

class BannerControllerTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void picturesFollowEachOther_data();
    void picturesFollowEachOther();
    void stoppedRotationKeepsThePicture();
    void pictureClick_data();
    void pictureClick();
    void pictureLinkIsReadAtClickTime();
    void lineIsShownAndHidden();
    void lineClick();
    void lineWorksWhileRotationIsOff();
    void listFilledAfterCreationIsUsed();
    void timersRunFromCreation();
    void lineTimerSleepsThroughGapsAndHolds();
    void timersStandStillOffScreen();

private:
    ProjectSettings m_settings;
    AdList m_ads;
    RecordingBannerView m_view;
    RecordingLinkOpener m_opener;
};

void BannerControllerTest::init()
{
    m_settings = defaultProjectSettings();
    m_ads = {{QStringLiteral("КУПИ СЛОНА"), QStringLiteral("slon.example")}};
    m_view = RecordingBannerView();
    m_opener.opened.clear();
}

void BannerControllerTest::picturesFollowEachOther_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QList<int>>("shown");
    QTest::newRow("from 0") << 0 << QList<int>{0, 1, 2, 0, 1};
    QTest::newRow("from 1") << 1 << QList<int>{1, 2, 0, 1, 2};
    QTest::newRow("from 2: next is 0") << 2 << QList<int>{2, 0, 1, 2, 0};
}

void BannerControllerTest::picturesFollowEachOther()
{
    QFETCH(int, start);
    QFETCH(QList<int>, shown);
    BannerController banner(m_view, m_ads, m_settings, m_opener);
    banner.startRotation(start);
    QVERIFY(banner.isRotating());
    for (int i = 1; i < shown.size(); ++i)
        banner.rotatePicture();
    QCOMPARE(m_view.pictures, shown);
    QCOMPARE(banner.picture(), shown.last());
}

void BannerControllerTest::stoppedRotationKeepsThePicture()
{
    BannerController banner(m_view, m_ads, m_settings, m_opener);
    banner.startRotation(1);
    banner.setRotating(false);
    banner.rotatePicture();
    banner.rotatePicture();
    QCOMPARE(m_view.pictures, QList<int>{1});
    QCOMPARE(banner.picture(), 1);

    // Clicks still work while stopped.
    banner.pictureClicked(1);
    QCOMPARE(m_opener.opened.size(), 1);

    // Switched on again, the next event moves on from the picture that stayed.
    banner.setRotating(true);
    banner.rotatePicture();
    QCOMPARE(m_view.pictures, (QList<int>{1, 2}));
}

void BannerControllerTest::pictureClick_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("opened");
    QTest::newRow("0: the fixed E-Gold link")
        << 0 << QStringList{QStringLiteral("http://ru.wikipedia.org/wiki/E-gold")};
    QTest::newRow("1: surveysguide") << 1 << QStringList{QStringLiteral("http://surveysguide.ru/?ref=lariton")};
    QTest::newRow("2: partnerka") << 2 << QStringList{QStringLiteral("http://partnerki-katalog.ru")};
    QTest::newRow("no such picture") << 3 << QStringList{};
}

void BannerControllerTest::pictureClick()
{
    QFETCH(int, index);
    QFETCH(QStringList, opened);
    BannerController banner(m_view, m_ads, m_settings, m_opener);
    banner.startRotation(2);
    banner.pictureClicked(index);
    QCOMPARE(m_opener.opened, opened);
    // A click changes nothing of the banner.
    QCOMPARE(banner.picture(), 2);
    QCOMPARE(m_view.pictures, QList<int>{2});
}

void BannerControllerTest::pictureLinkIsReadAtClickTime()
{
    BannerController banner(m_view, m_ads, m_settings, m_opener);
    setSetting(m_settings, QStringLiteral("partnerka"), QStringLiteral("new.example"));
    setSetting(m_settings, QStringLiteral("surveysguide"), QString());
    banner.pictureClicked(2);
    banner.pictureClicked(1);
    banner.pictureClicked(1);
    QCOMPARE(m_opener.opened,
             (QStringList{QStringLiteral("http://new.example"), QStringLiteral("http://"), QStringLiteral("http://")}));
    QCOMPARE(pictureLink(0, m_settings), QStringLiteral("http://ru.wikipedia.org/wiki/E-gold"));
}

void BannerControllerTest::lineIsShownAndHidden()
{
    BannerController banner(m_view, m_ads, m_settings, m_opener);
    // Visible and empty from the start.
    QCOMPARE(m_view.lineTexts, QStringList{QString()});
    QCOMPARE(m_view.lineVisible, QList<bool>{true});

    for (int i = 0; i < 29; ++i)
        banner.stepRunningLine();
    QCOMPARE(m_view.lineTexts.size(), 1);

    banner.stepRunningLine();
    QCOMPARE(m_view.lineTexts.last(), QString(41, QLatin1Char(' ')) + QStringLiteral("КУПИ СЛОНА"));

    while (banner.runningLine().phase() != RunningLine::Phase::Idle)
        banner.stepRunningLine();
    // Every step of the line was shown once; it ends empty and hidden.
    const int len = 10;
    const int target = (42 - len) / 2;
    QCOMPARE(m_view.lineTexts.size(), 1 + (42 - target) + (len + target));
    QCOMPARE(m_view.lineTexts.last(), QString());
    QCOMPARE(m_view.lineVisible, (QList<bool>{true, false}));

    for (int i = 0; i < 30; ++i)
        banner.stepRunningLine();
    QCOMPARE(m_view.lineVisible, (QList<bool>{true, false, true}));
}

void BannerControllerTest::lineClick()
{
    BannerController banner(m_view, m_ads, m_settings, m_opener);
    banner.lineClicked();
    for (int i = 0; i < 40; ++i)
        banner.stepRunningLine();
    banner.lineClicked();
    QCOMPARE(m_opener.opened, (QStringList{QStringLiteral("http://"), QStringLiteral("http://slon.example")}));

    m_ads.clear();
    m_opener.opened.clear();
    BannerController idle(m_view, m_ads, m_settings, m_opener);
    idle.lineClicked();
    QCOMPARE(m_opener.opened, QStringList());
}

void BannerControllerTest::lineWorksWhileRotationIsOff()
{
    BannerController banner(m_view, m_ads, m_settings, m_opener);
    banner.startRotation(0);
    banner.setRotating(false);
    for (int i = 0; i < 30; ++i)
        banner.stepRunningLine();
    QCOMPARE(banner.runningLine().phase(), RunningLine::Phase::ScrollIn);
    banner.lineClicked();
    QCOMPARE(m_opener.opened, QStringList{QStringLiteral("http://slon.example")});
}

void BannerControllerTest::listFilledAfterCreationIsUsed()
{
    // The timers run from the window's creation; the list is parsed later in start-up.
    const AdList filledLater = m_ads;
    m_ads.clear();
    BannerController banner(m_view, m_ads, m_settings, m_opener);
    for (int i = 0; i < 10; ++i)
        banner.stepRunningLine();
    m_ads = filledLater;
    for (int i = 0; i < 30; ++i)
        banner.stepRunningLine();
    QCOMPARE(banner.runningLine().entryIndex(), 1);
    QVERIFY(m_view.lineTexts.last().endsWith(QStringLiteral("КУПИ СЛОНА")));
}

void BannerControllerTest::timersRunFromCreation()
{
    ManualClock clock;
    BannerController banner(m_view, m_ads, m_settings, m_opener, clock);
    banner.startRotation(0);
    QVERIFY(banner.pictureTimer().isActive());
    QVERIFY(banner.lineTimer().isActive());
    QCOMPARE(banner.pictureTimer().interval(), 6000);
    QCOMPARE(banner.lineTimer().interval(), 100);

    // The line timer drives the line: its first line starts with the 30th tick, at 3 s.
    clock.advance(2999);
    QCOMPARE(banner.runningLine().entryIndex(), 0);
    clock.advance(1);
    QCOMPARE(banner.runningLine().entryIndex(), 1);
    QCOMPARE(m_view.lineTexts.last(), QString(41, QLatin1Char(' ')) + QStringLiteral("КУПИ СЛОНА"));

    // The picture timer: the next picture at 6 s and every 6 s after.
    clock.advance(2999);
    QCOMPARE(m_view.pictures, QList<int>{0});
    clock.advance(1);
    QCOMPARE(m_view.pictures, (QList<int>{0, 1}));
    clock.advance(6000);
    QCOMPARE(m_view.pictures, (QList<int>{0, 1, 2}));
}

// The line timer wakes only for the ticks that change the line; the ticks between run
// when it wakes. Every 100 ms the box shows what a line ticked every 100 ms shows.
void BannerControllerTest::lineTimerSleepsThroughGapsAndHolds()
{
    ManualClock clock;
    BannerController banner(m_view, m_ads, m_settings, m_opener, clock);
    RunningLine alone(m_ads); // ticked one by one beside it
    QList<qint64> changes;    // times of the ticks that change the line
    for (int tick = 1; tick <= 400; ++tick) {
        const auto before = std::tuple(alone.phase(), alone.text(), alone.isVisible(), alone.entryIndex());
        alone.tick();
        if (tick == 1 || before != std::tuple(alone.phase(), alone.text(), alone.isVisible(), alone.entryIndex()))
            changes << tick * BannerController::kLineInterval;

        clock.advance(BannerController::kLineInterval);
        QCOMPARE(m_view.lineTexts.last(), alone.text());
        QCOMPARE(m_view.lineVisible.last(), alone.isVisible());
        QCOMPARE(banner.runningLine().entryIndex(), alone.entryIndex());
    }
    QList<qint64> lineEvents;
    for (const auto &timeout : clock.timeouts()) {
        if (timeout.timer == &banner.lineTimer())
            lineEvents << timeout.at;
    }
    // Each gap and each hold costs one event, at the tick that ends it.
    QCOMPARE(lineEvents, changes);
}

// A minimised window's banner wakes nobody; back on screen, each timer waits out what
// was left of its wait and then keeps its own interval again.
void BannerControllerTest::timersStandStillOffScreen()
{
    ManualClock clock;
    BannerController banner(m_view, m_ads, m_settings, m_opener, clock);
    banner.startRotation(0);
    banner.setOnScreen(true); // already is: changes nothing
    QCOMPARE(banner.lineTimer().remainingTime(), 100);

    // Off screen at 3.25 s: the line has moved two steps since its start at 3 s.
    clock.advance(3250);
    QCOMPARE(banner.runningLine().entryIndex(), 1);
    QCOMPARE(banner.pictureTimer().remainingTime(), 2750);
    QCOMPARE(banner.lineTimer().remainingTime(), 50);
    banner.setOnScreen(false);
    QVERIFY(!banner.isOnScreen());
    QVERIFY(!banner.pictureTimer().isActive());
    QVERIFY(!banner.lineTimer().isActive());
    const QString text = banner.runningLine().text();
    const qsizetype shownTexts = m_view.lineTexts.size();
    const qsizetype timeouts = clock.timeouts().size();
    clock.advance(60000);
    QCOMPARE(clock.timeouts().size(), timeouts);
    QCOMPARE(banner.runningLine().text(), text);
    QCOMPARE(m_view.lineTexts.size(), shownTexts);
    QCOMPARE(m_view.pictures, QList<int>{0});

    // Back: the 50 ms and 2,750 ms left, then the timers' own intervals.
    banner.setOnScreen(true);
    QCOMPARE(banner.pictureTimer().remainingTime(), 2750);
    QCOMPARE(banner.lineTimer().remainingTime(), 50);
    clock.advance(49);
    QCOMPARE(m_view.lineTexts.size(), shownTexts);
    clock.advance(1);
    QCOMPARE(m_view.lineTexts.size(), shownTexts + 1);
    QCOMPARE(banner.lineTimer().interval(), BannerController::kLineInterval);
    clock.advance(100);
    QCOMPARE(m_view.lineTexts.size(), shownTexts + 2);

    clock.advance(2750 - 150 - 1);
    QCOMPARE(m_view.pictures, QList<int>{0});
    clock.advance(1);
    QCOMPARE(m_view.pictures, (QList<int>{0, 1}));
    QCOMPARE(banner.pictureTimer().interval(), BannerController::kPictureInterval);
    clock.advance(BannerController::kPictureInterval - 1);
    QCOMPARE(m_view.pictures, (QList<int>{0, 1}));
    clock.advance(1);
    QCOMPARE(m_view.pictures, (QList<int>{0, 1, 2}));
}

QTEST_GUILESS_MAIN(BannerControllerTest)
#include "tst_banner_controller.moc"
