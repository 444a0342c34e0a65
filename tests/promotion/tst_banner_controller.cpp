#include "RecordingBannerView.h"
#include "RecordingLinkOpener.h"
#include "TestSettings.h"

#include "BannerController.h"
#include "Wait.h"

#include <QSignalSpy>
#include <QTest>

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
    BannerController banner(m_view, m_ads, m_settings, m_opener);
    QVERIFY(banner.pictureTimer().isActive());
    QVERIFY(banner.lineTimer().isActive());
    QCOMPARE(banner.pictureTimer().interval(), 6000);
    QCOMPARE(banner.lineTimer().interval(), 100);

    // The line timer really drives the line: its first line starts after 30 events.
    WAIT_VERIFY(banner.runningLine().entryIndex() == 1, 30000);
}

// The line timer wakes only for ticks that change the line; the ticks between run
// when it wakes, so the line reaches each state after the same number of ticks.
void BannerControllerTest::lineTimerSleepsThroughGapsAndHolds()
{
    BannerController banner(m_view, m_ads, m_settings, m_opener);
    RunningLine alone(m_ads);          // ticked one by one beside it
    QStringList aloneTexts{QString()}; // the box starts empty
    int events = 0;
    int ticks = 0;
    while (ticks < 400) {
        const int due = banner.lineTimer().interval() / BannerController::kLineInterval;
        QVERIFY(due >= 1);
        for (int i = 0; i < due; ++i, ++ticks) {
            alone.tick();
            if (aloneTexts.last() != alone.text())
                aloneTexts << alone.text();
        }
        banner.lineTimerEvent();
        ++events;
        QCOMPARE(banner.runningLine().text(), alone.text());
        QCOMPARE(banner.runningLine().phase(), alone.phase());
        QCOMPARE(banner.runningLine().pauseTicks(), alone.pauseTicks());
        QCOMPARE(banner.runningLine().entryIndex(), alone.entryIndex());
    }
    // Every text the line took was shown, in order.
    QCOMPARE(m_view.lineTexts, aloneTexts);
    // The gap (29 ticks after the first), the hold (100 ticks) and the next gap (30) took one event each.
    QVERIFY2(events < ticks - 150, qPrintable(QStringLiteral("%1 events for %2 ticks").arg(events).arg(ticks)));
}

// A minimised window's banner wakes nobody; back on screen, each timer waits out what
// was left of its wait and then keeps its own interval again.
void BannerControllerTest::timersStandStillOffScreen()
{
    BannerController banner(m_view, m_ads, m_settings, m_opener);
    banner.setOnScreen(true); // already is: changes nothing
    QVERIFY(banner.lineTimer().isActive());
    WAIT_VERIFY(banner.runningLine().entryIndex() == 1, 30000); // the line is moving
    const int pictureLeft = banner.pictureTimer().remainingTime();
    // The line may have reached a pause by now (on a busy machine the wait above ends late), when
    // its timer waits several ticks at once; the resumed wait is what was left of that.
    const int lineInterval = banner.lineTimer().interval();

    banner.setOnScreen(false);
    QVERIFY(!banner.isOnScreen());
    QVERIFY(!banner.pictureTimer().isActive());
    QVERIFY(!banner.lineTimer().isActive());
    const QString text = banner.runningLine().text();
    const qsizetype shownTexts = m_view.lineTexts.size();
    QTest::qWait(3 * BannerController::kLineInterval);
    QCOMPARE(banner.runningLine().text(), text);
    QCOMPARE(m_view.lineTexts.size(), shownTexts);

    banner.setOnScreen(true);
    QVERIFY(banner.pictureTimer().isActive());
    QVERIFY(banner.lineTimer().isActive());
    // What was left, not a whole new wait (a coarse timer may end up to 5 % late).
    QVERIFY(banner.pictureTimer().remainingTime() <= pictureLeft + BannerController::kPictureInterval / 20);
    QVERIFY(pictureLeft + BannerController::kPictureInterval / 20 < BannerController::kPictureInterval);
    QVERIFY2(banner.lineTimer().interval() <= lineInterval + lineInterval / 20,
             qPrintable(QStringLiteral("%1 ms after %2 ms").arg(banner.lineTimer().interval()).arg(lineInterval)));
    WAIT_VERIFY(m_view.lineTexts.size() > shownTexts + 2, 30000);
    QCOMPARE(banner.lineTimer().interval() % BannerController::kLineInterval, 0);
    WAIT_COMPARE(banner.pictureTimer().interval(), BannerController::kPictureInterval, 7000);
}

QTEST_GUILESS_MAIN(BannerControllerTest)
#include "tst_banner_controller.moc"
