/*
 * Tests SiteConstructorOnDemand, which builds its window from a factory on the first show, shows
 * that same window again on later shows, and builds a fresh one once the old window has been
 * closed and deleted. The first test counts factory calls and marks the window with a title to
 * tell reuse from rebuilding. The second shows that discard() removes a window whose closeEvent
 * refuses. The data-driven test checks the static placeBeside arithmetic against a fixed 1280x1024
 * screen.
 */
#include "SiteConstructorOnDemand.h"
#include "Wait.h"
#include "WindowActivation.h"

#include <QCloseEvent>
#include <QtTest>

class SiteConstructorOnDemandTest final : public QObject {
    Q_OBJECT

private slots:
    void firstShow_makesTheWindow_laterShowsKeepIt_closeDiscardsIt()
    {
        QWidget main;
        main.setGeometry(40, 40, 300, 200);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        int made = 0;
        // The factory increments made, so made counts how many windows have been built.
        SiteConstructorOnDemand site(
            [&] {
                ++made;
                auto *window = new QWidget;
                window->resize(200, 100);
                return window;
            },
            &main);
        // No window exists until the first show.
        QVERIFY(!site.window());

        site.show();
        QPointer<QWidget> first = site.window();
        QVERIFY(first);
        QVERIFY(QTest::qWaitForWindowExposed(first));
        QCOMPARE(made, 1);
        // This attribute is why the close further down deletes the window and nulls the QPointer.
        QVERIFY(first->testAttribute(Qt::WA_DeleteOnClose));
        // Beside the main window, not over it, where the program may place windows; on
        // Wayland the compositor places it, and showing it is all that is asked.
        if (programActivatesAndPlacesWindows())
            QVERIFY(first->x() > main.x());

        // The title marks this widget, so the next show can be seen to reuse it and not rebuild
        // it.
        first->setWindowTitle("kept"); // stands for a design in progress
        first->hide();
        site.show();
        QCOMPARE(made, 1);
        QCOMPARE(site.window(), first.data());
        QVERIFY(first->isVisible());
        QCOMPARE(first->windowTitle(), QString("kept"));

        QVERIFY(first->close());
        // Deletion on close goes through the event loop, so the pointer is waited on, not checked
        // at once.
        WAIT_VERIFY(first.isNull());
        QVERIFY(!site.window());

        site.show();
        // A second factory call gives a new widget with an empty title, so nothing of the closed
        // one was carried over.
        QCOMPARE(made, 2);
        QVERIFY(site.window());
        QVERIFY(site.window()->windowTitle().isEmpty());
    }

    // At the program's end the window goes even when it would refuse to close.
    void discard_removesAWindowThatRefusesToClose()
    {
        struct Refusing final : QWidget {
            void closeEvent(QCloseEvent *event) override { event->ignore(); }
        };
        // A null parent is accepted here.
        SiteConstructorOnDemand site([] { return new Refusing; }, nullptr);
        site.show();
        QPointer<QWidget> window = site.window();
        QVERIFY(window);
        QVERIFY(!window->close());
        site.discard();
        // Checked without waiting, so discard deletes the window at once.
        QVERIFY(window.isNull());
        QVERIFY(!site.window());
        site.discard(); // nothing left: nothing happens
    }

    void placeBeside_data()
    {
        QTest::addColumn<QRect>("mainFrame");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("expected");
        // The frame's right edge is 10+400=410. The window goes at x 410 and takes the frame's
        // top, 20. Its right edge, 410+822=1232, fits within 1280.
        QTest::newRow("room on the right: right of it, tops level")
            << QRect(10, 20, 400, 300) << QSize(822, 538) << QPoint(410, 20);
        // Right of the frame would be x 927, and 927+822=1749 exceeds 1280, so x becomes
        // 1280-822=458. y stays at the frame's top, 50.
        QTest::newRow("too wide for the right: moved left to the screen's edge")
            << QRect(100, 50, 827, 560) << QSize(822, 538) << QPoint(1280 - 822, 50);
        // x is 10+300=310. At y 700 the bottom would reach 1238, past 1024, so y is raised to
        // 1024-538=486.
        QTest::newRow("too low: moved up") << QRect(10, 700, 300, 300) << QSize(822, 538) << QPoint(310, 1024 - 538);
        // Pulling the window back from the right and bottom edges would give negative coordinates;
        // the expected 0,0 shows the left and top limits win.
        QTest::newRow("larger than the screen: its top left corner stays on it")
            << QRect(0, 0, 300, 300) << QSize(1400, 1100) << QPoint(0, 0);
    }

    void placeBeside()
    {
        QFETCH(QRect, mainFrame);
        QFETCH(QSize, size);
        QFETCH(QPoint, expected);
        // The screen is passed in, so placement is checked without any real screen.
        QCOMPARE(SiteConstructorOnDemand::placeBeside(mainFrame, size, QRect(0, 0, 1280, 1024)), expected);
    }
};

QTEST_MAIN(SiteConstructorOnDemandTest)
#include "tst_site_constructor_on_demand.moc"
