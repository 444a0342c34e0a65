/*
 * Tests the start-up splash. SplashWindow is the fixed-layout widget, and its progress bar clamps
 * values to 0..100. SplashScreen creates that window when it is first shown or given progress. A
 * click on the bare frame or a character key closes the window and discards it; a later progress
 * report then builds a new, hidden one. Pacing is tested with an injected clock and a paint
 * counter. Repeated full-bar reports paint nothing yet still let a queued key close the splash,
 * and many changed values are painted once at the next event-loop turn.
 */
#include "SplashScreen.h"
#include "SplashWindow.h"
#include "Twips.h"
#include "Wait.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QtTest>

namespace {

// Counts paint events reaching the widget it is installed on, and passes each one on so painting
// still happens.
class PaintCounter final : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class SplashTest final : public QObject {
    Q_OBJECT

private:
    static QWidget *child(SplashWindow *window, const char *name)
    {
        // Returns null if no child has that name.
        return window->findChild<QWidget *>(QString::fromLatin1(name));
    }

    // A point of Frame1 where none of its controls is.
    static QPoint freeFramePoint(SplashWindow *window)
    {
        QWidget *frame = child(window, "Frame1");
        // Takes a point 5 px in from the frame's bottom-right corner. If a control covers it,
        // (-1,-1) is returned, which the caller rejects.
        const QPoint candidate(frame->width() - 5, frame->height() - 5);
        return frame->childAt(candidate) ? QPoint(-1, -1) : candidate;
    }

private slots:
    void layout_isTheFixedOne()
    {
        SplashWindow window;
        QCOMPARE(window.size(), QSize(492, 283));
        // Expected geometries go through Twips::rect, so the checks follow that conversion rather
        // than fixed pixel values.
        QCOMPARE(child(&window, "Frame1")->geometry(), Twips::rect(120, 60, 7080, 4050));
        auto *bar = qobject_cast<QProgressBar *>(child(&window, "ProgressBar1"));
        QVERIFY(bar);
        QCOMPARE(bar->geometry(), Twips::rect(480, 240, 6015, 495));
        QCOMPARE(bar->minimum(), 0);
        QCOMPARE(bar->maximum(), 100);
        QCOMPARE(bar->value(), 0);
        // The logo at its own size (157 x 150), from the box's corner, not shrunk into the box.
        auto *logo = qobject_cast<QLabel *>(child(&window, "imgLogo"));
        QCOMPARE(logo->pos(), Twips::rect(120, 1200, 2295, 2025).topLeft());
        QCOMPARE(logo->pixmap().size(), QSize(157, 150));
        QCOMPARE(logo->size(), QSize(157, 150));
        QVERIFY(child(&window, "Frame1")->rect().contains(logo->geometry()));
        // The logo must not overlap the name label.
        QVERIFY(!logo->geometry().intersects(child(&window, "Label1")->geometry()));
        QCOMPARE(qobject_cast<QLabel *>(child(&window, "Label1"))->text(), QString("Ларитон"));
        auto *project = qobject_cast<QLabel *>(child(&window, "Label2"));
        QCOMPARE(project->text(), QString("Проект"));
        QVERIFY(project->font().bold() && project->font().underline());
    }

    void progress_showsValuesAndClampsTheRest_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("shown");
        QTest::newRow("10") << 10 << 10;
        QTest::newRow("block search") << 57 << 57;
        QTest::newRow("100") << 100 << 100;
        // Values above the range show 100 and values below show 0; in-range values pass through
        // unchanged.
        QTest::newRow("above 100 from a large program") << 187 << 100;
        QTest::newRow("below 0") << -3 << 0;
    }

    void progress_showsValuesAndClampsTheRest()
    {
        QFETCH(int, value);
        QFETCH(int, shown);
        SplashWindow window;
        // Starting from 50 means every row changes an existing value, so a clamped row cannot pass
        // by leaving 50 in place.
        window.setProgress(50);
        window.setProgress(value);
        QCOMPARE(window.progress(), shown);
    }

    void progressBeforeShow_createsTheWindowHidden()
    {
        SplashScreen splash;
        // No window exists until something needs one.
        QVERIFY(!splash.window());
        splash.setProgress(20);
        QVERIFY(splash.window());
        QVERIFY(!splash.window()->isVisible());
        QCOMPARE(splash.window()->progress(), 20);
        // The hidden window is deleted by the test itself.
        delete splash.window();
    }

    void endOfStartUp_deletesTheWindow()
    {
        QPointer<SplashWindow> window;
        {
            SplashScreen splash;
            splash.show();
            splash.setProgress(100);
            splash.hide();
            // The pointer is taken before the SplashScreen leaves its scope.
            window = splash.window();
            QVERIFY(window);
        }
        // The null QPointer shows the window was destroyed by the time the SplashScreen was.
        QVERIFY(!window);
    }

    void clickOnTheFreeFrameArea_closesForGood()
    {
        SplashScreen splash;
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(splash.window()));
        const QPoint at = freeFramePoint(splash.window());
        QVERIFY(at.x() >= 0);
        QTest::mouseClick(child(splash.window(), "Frame1"), Qt::LeftButton, Qt::NoModifier, at);
        // The discard is waited for rather than checked at once.
        WAIT_VERIFY(!splash.window()); // closed and discarded

        // A report after the close builds a new window but does not show it, and hide leaves it
        // hidden.
        splash.setProgress(70);
        QVERIFY(splash.window());
        QVERIFY(!splash.window()->isVisible());
        splash.hide();
        QVERIFY(!splash.window()->isVisible());
        delete splash.window();
    }

    void clickOnAControl_orTheMargin_leavesItOpen_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("logo") << "imgLogo";
        QTest::newRow("name") << "Label1";
        QTest::newRow("Проект") << "Label2";
        QTest::newRow("bar") << "ProgressBar1";
        // An empty name clicks the window itself at (2,2), in the margin around Frame1.
        QTest::newRow("margin") << "";
    }

    void clickOnAControl_orTheMargin_leavesItOpen()
    {
        QFETCH(QString, control);
        SplashScreen splash;
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(splash.window()));
        QWidget *target = control.isEmpty() ? splash.window() : child(splash.window(), control.toLatin1());
        const QPoint at = control.isEmpty() ? QPoint(2, 2) : target->rect().center();
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
        // One pass of the event loop lets any queued close happen before the check.
        QCoreApplication::processEvents();
        QVERIFY(splash.window());
        QVERIFY(splash.window()->isVisible());
        delete splash.window();
    }

    void characterKey_closes()
    {
        SplashScreen splash;
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(splash.window()));
        // Shift produces no text, so it must not close the splash.
        QTest::keyClick(splash.window(), Qt::Key_Shift); // no character
        QVERIFY(splash.window());
        QTest::keyClick(splash.window(), Qt::Key_A);
        WAIT_VERIFY(!splash.window());
    }

    // A large program reports 100 and more thousands of times; the bar stands full and
    // nothing is drawn again, yet a key pressed meanwhile still closes the splash.
    void standingFullBar_drawsNothingAndStillHearsKeys()
    {
        qint64 clockMs = 0;
        // Each clock reading advances 100 ms, so the pacing sees time pass on every report without
        // any real waiting.
        SplashScreen splash([&clockMs] { return clockMs += 100; }); // every look at the clock a frame later
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(splash.window()));
        showStartupProgress(splash, 100);
        QWidget *bar = child(splash.window(), "ProgressBar1");
        PaintCounter paints;
        bar->installEventFilter(&paints);

        // 2899 more reports, all clamped to 100, so the bar's value never changes and it must not
        // repaint.
        for (int value = 101; value < 3000; ++value)
            showStartupProgress(splash, value);
        QCOMPARE(paints.count, 0);
        QCOMPARE(splash.window()->progress(), 100);

        QPointer<SplashWindow> window = splash.window();
        // The key is posted, not sent, so it waits in the queue until the pacing lets events run.
        QCoreApplication::postEvent(window,
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
        // At most kReportsWhileUnchanged further reports are made, stopping early once the window
        // is hidden. The queued key must therefore be handled within that many unchanged reports.
        for (int value = 3000; value < 3000 + ProgressEventPacing::kReportsWhileUnchanged && window->isVisible();
             ++value)
            showStartupProgress(splash, value);
        QVERIFY(!window->isVisible());
        delete window;
    }

    // Values come faster than any screen shows them: the bar takes each at once and is
    // drawn when the window system next gets its turn.
    void changedValue_isDrawnAtTheNextTurn()
    {
        SplashWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        PaintCounter paints;
        child(&window, "ProgressBar1")->installEventFilter(&paints);
        // Fifty changed values in a row, none of them painted while setProgress runs.
        for (int value = 11; value <= 60; ++value)
            window.setProgress(value);
        QCOMPARE(window.progress(), 60);
        QCOMPARE(paints.count, 0);
        QCoreApplication::processEvents();
        // All fifty values end in a single paint.
        QCOMPARE(paints.count, 1);
    }

    void fullBarPause_letsTheWindowsWork()
    {
        SplashScreen splash;
        splash.show();
        bool handled = false;
        // A zero-delay timer fires only when the event loop turns, so handled becoming true shows
        // that pauseAtFullBar processes events while it waits.
        QTimer::singleShot(0, [&] { handled = true; });
        splash.pauseAtFullBar();
        QVERIFY(handled);
        delete splash.window();
    }
};

QTEST_MAIN(SplashTest)
#include "tst_splash.moc"
