/*
 * Checks displayAvailable, which decides from the platform name, the X display and the Wayland
 * display whether Qt can be started. It calls the given connect function only when an X display
 * has to be tested. Each row records which X display, if any, that function was asked about.
 * Separate tests check connectsToX11 against a display nobody serves and the text of
 * noDisplayMessage.
 */
#include "DisplayCheck.h"

#include <QTest>

class DisplayCheckTest final : public QObject {
    Q_OBJECT

private slots:
    void qtIsStartedOnlyWithADisplayItCanReach_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<bool>("xAnswers");
        QTest::addColumn<bool>("available");
        QTest::addColumn<QString>("asked"); // the X display tried, if any

        // With nothing set, no display is available and no connection is tried.
        QTest::newRow("nothing set") << ""
                                     << ""
                                     << "" << true << false << "";
        QTest::newRow("X display that answers") << ""
                                                << ":0"
                                                << "" << true << true << ":0";
        QTest::newRow("X display that does not") << ""
                                                 << ":7"
                                                 << "" << false << false << ":7";
        // Naming xcb without an X display makes the display unavailable, and nothing is tried.
        QTest::newRow("xcb named, no display") << "xcb"
                                               << ""
                                               << "" << true << false << "";
        // Only the first entry of a semicolon-separated list counts: xcb first, with an X display
        // that does not answer, is unavailable even though offscreen follows.
        QTest::newRow("xcb first of a list") << "xcb;offscreen"
                                             << ":3"
                                             << "" << false << false << ":3";
        // Options after the colon still leave the platform read as xcb, so the X display is tried.
        QTest::newRow("xcb with options") << "xcb:foo=1"
                                          << ":3"
                                          << "" << true << true << ":3";
        // A Wayland display alone is enough, and no X connection is tried.
        QTest::newRow("Wayland display") << ""
                                         << ""
                                         << "wayland-0" << false << true << "";
        // Naming xcb explicitly ignores the Wayland display, so without an X display the result is
        // unavailable.
        QTest::newRow("xcb named beside Wayland") << "xcb"
                                                  << ""
                                                  << "wayland-0" << true << false << "";
        // Offscreen and vnc need no display, even when X would not answer.
        QTest::newRow("offscreen") << "offscreen"
                                   << ""
                                   << "" << false << true << "";
        QTest::newRow("vnc") << "vnc"
                             << ""
                             << "" << false << true << "";
    }

    void qtIsStartedOnlyWithADisplayItCanReach()
    {
        QFETCH(QString, platform);
        QFETCH(QString, display);
        QFETCH(QString, wayland);
        QFETCH(bool, xAnswers);
        QFETCH(bool, available);
        QFETCH(QString, asked);
        QStringList tried;
        // Records every display name it is asked about and gives the row's answer.
        const auto connects = [&](const QString &name) {
            tried << name;
            return xAnswers;
        };
        QCOMPARE(displayAvailable({platform, display, wayland}, connects), available);
        // The connect function must be called exactly once, with the row's X display, or not at
        // all when asked is empty.
        QCOMPARE(tried, asked.isEmpty() ? QStringList() : QStringList{asked});
    }

    // Makes a real connection attempt that is expected to fail, because no X server answers on
    // display :4711.
    void aDisplayNobodyServesDoesNotConnect() { QVERIFY(!connectsToX11(QStringLiteral(":4711"))); }

    void theMessageTellsHowToRunWithoutADesktop()
    {
        const QString message = noDisplayMessage(QStringLiteral("/opt/lariton"));
        QVERIFY(message.contains(QStringLiteral("дисплей")));
        // The message must embed the program path it was given in an xvfb-run -a command line.
        QVERIFY(message.contains(QStringLiteral("xvfb-run -a /opt/lariton")));
    }
};

QTEST_GUILESS_MAIN(DisplayCheckTest)
#include "tst_display_check.moc"
