/*
 * Checks what DesktopLinkOpener does with each answer FakeDesktopOpener gives: each data row pairs
 * the text to open and the exit status with the address the desktop must receive and the message
 * the participant must see. Without a callback, shellOpen reports a failure through the
 * RecordingNotifier. With a callback, the caller is told the outcome exactly once and the notifier
 * stays silent. Other cases run with a PATH that holds no xdg-open, and with an opener that
 * outlasts the taken-after time passed to the DesktopLinkOpener constructor.
 */
#include "FailureChecks.h"
#include "DesktopLinkOpener.h"
#include "FakeDesktopOpener.h"
#include "RecordingNotifier.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <memory>
#include <optional>

// What the desktop does with a link or a file, and what the participant is told.
class DesktopLinkOpenerTest final : public QObject {
    Q_OBJECT

private slots:
    void theDesktopsAnswer_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("address"); // as xdg-open gets it
        QTest::addColumn<QString>("message"); // empty: none
        // The space in the link must reach the desktop percent-encoded as %20.
        QTest::newRow("a link, opened") << "http://site.example/a b" << 0 << "http://site.example/a%20b" << QString();
        // A local path must reach the desktop as a file URL, with its non-ASCII characters
        // percent-encoded as UTF-8.
        QTest::newRow("a file, opened") << "/tmp/папка/email.txt" << 0
                                        << "file:///tmp/%D0%BF%D0%B0%D0%BF%D0%BA%D0%B0/email.txt" << QString();
        QTest::newRow("nothing to open it with")
            << "http://site.example" << 3 << "http://site.example"
            << "Не удалось открыть «http://site.example»: на этом компьютере не нашлось программы, которая его "
               "открывает.";
        QTest::newRow("a file that is not there")
            << "/tmp/нет/email.txt" << 2 << "file:///tmp/%D0%BD%D0%B5%D1%82/email.txt"
            << "Не удалось открыть «/tmp/нет/email.txt»: такого файла нет.";
        // For status 4 the message must quote the status itself as its code.
        QTest::newRow("the handler failed") << "http://site.example" << 4 << "http://site.example"
                                            << "Не удалось открыть «http://site.example»: программа, которой рабочий "
                                               "стол его открывает, сообщила об ошибке (код 4).";
    }

    void theDesktopsAnswer()
    {
        QFETCH(QString, text);
        QFETCH(int, status);
        QFETCH(QString, address);
        QFETCH(QString, message);
        FakeDesktopOpener desktop;
        desktop.setStatus(status);
        RecordingNotifier notifier;
        // However busy the machine, the fake ends before the opening counts as taken.
        DesktopLinkOpener opener(notifier, 60000);

        // Told by the opener itself.
        opener.shellOpen(text);
        // The wait stops at exactly one opening, so the comparison on the next line catches a
        // wrong address.
        QVERIFY(QTest::qWaitFor([&] { return desktop.opened().size() == 1; }, 30000));
        QCOMPARE(desktop.opened(), QStringList{address});
        if (!message.isEmpty())
            QVERIFY(QTest::qWaitFor([&] { return !notifier.events.isEmpty(); }, 30000));
        // Once openingsUnderWay drops to zero, the opener has finished with the call, so any
        // notification it sends has already been sent.
        QVERIFY(QTest::qWaitFor([&] { return opener.openingsUnderWay() == 0; }, 30000));
        QTest::qWait(50); // a message that should not come has had its time
        // A success must leave the notifier empty, and a failure must leave exactly the row's
        // message.
        QCOMPARE(notifier.events, message.isEmpty() ? QStringList() : QStringList{message});

        // Told to the caller instead, once.
        notifier.events.clear();
        QList<std::optional<Failure>> outcomes;
        opener.shellOpen(text, [&](const std::optional<Failure> &refusal) { outcomes << refusal; });
        QVERIFY(QTest::qWaitFor([&] { return !outcomes.isEmpty(); }, 30000));
        // The extra wait gives a second, unwanted call of the callback time to arrive before the
        // count is checked.
        QTest::qWait(100);
        QCOMPARE(outcomes.size(), 1);
        // Status 0 must give no failure; any other status must give the same Failure that
        // refusalForStatus returns for it.
        QCOMPARE(outcomes.first(),
                 status == 0 ? std::nullopt : std::optional(DesktopLinkOpener::refusalForStatus(status)));
        if (!message.isEmpty())
            QVERIFY(message.contains(describeFailure(*outcomes.first())));
        QCOMPARE(notifier.events, QStringList());
    }

    void withoutXdgOpen_theMessageNamesThePackage()
    {
        const QByteArray path = qgetenv("PATH");
        // With PATH pointing nowhere, xdg-open cannot be found, so the opening fails before any
        // desktop program runs.
        qputenv("PATH", "/nonexistent");
        RecordingNotifier notifier;
        DesktopLinkOpener opener(notifier);
        bool told = false;
        std::optional<Failure> outcome;
        opener.shellOpen("/home/участник/Ларитон/email.txt", [&](const std::optional<Failure> &refusal) {
            told = true;
            outcome = refusal;
        });
        QVERIFY(!told); // never while the caller is still at it
        // A second call without a callback shows that the notifier is told too, and that it quotes
        // the link.
        opener.shellOpen("http://site.example");
        QVERIFY(QTest::qWaitFor([&] { return told && !notifier.events.isEmpty(); }, 30000));
        // PATH is restored before the comparisons, so a failing QCOMPARE, which returns from the
        // test, does not leave it changed.
        qputenv("PATH", path);
        QCOMPARE(outcome, failureOf(Failure::What::OpenerMissing));
        QCOMPARE(notifier.events.size(), 1);
        QVERIFY(notifier.events.first().startsWith(QStringLiteral("Не удалось открыть «http://site.example»: ")));
    }

    // With some desktops xdg-open stays until the program it started ends: the text counts
    // as taken after a while, and a failure that comes later is still told.
    void anOpenerThatStays_countsAsTaken_aLateFailureIsStillTold()
    {
        FakeDesktopOpener desktop;
        // The desktop answers only after 3 seconds, with status 4, well past the 500 ms after
        // which the opening counts as taken.
        desktop.setDelaySeconds(3);
        desktop.setStatus(4);
        RecordingNotifier notifier;
        const int takenAfterMs = 500;
        DesktopLinkOpener opener(notifier, takenAfterMs);
        bool told = false;
        std::optional<Failure> outcome;
        QElapsedTimer clock;
        clock.start();
        opener.shellOpen("/tmp/email.txt", [&](const std::optional<Failure> &refusal) {
            told = true;
            outcome = refusal;
        });
        QVERIFY(QTest::qWaitFor([&] { return told; }, 30000));
        // The callback must not come before about 500 ms; 50 ms of slack is allowed.
        QVERIFY(clock.elapsed() >= takenAfterMs - 50);
        // At that moment the caller hears of no failure, although the desktop fails later.
        QCOMPARE(outcome, std::nullopt);
        // The late failure, which the caller can no longer be told about, must still reach the
        // notifier.
        QVERIFY(QTest::qWaitFor([&] { return !notifier.events.isEmpty(); }, 30000));
        QVERIFY(notifier.events.first().startsWith(QStringLiteral("Не удалось открыть «/tmp/email.txt»: ")));
    }
};

QTEST_GUILESS_MAIN(DesktopLinkOpenerTest)
#include "tst_desktop_link_opener.moc"
