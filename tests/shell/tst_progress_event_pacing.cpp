#include "ProgressEventPacing.h"

#include <QTest>

// The splash lets the window system work at most once a frame: looked at when its bar
// changes, and while the bar stands still after every so many reports.
class ProgressEventPacingTest final : public QObject {
    Q_OBJECT

private slots:
    void shouldProcess_data()
    {
        QTest::addColumn<QList<int>>("shown");       // the bar after each report
        QTest::addColumn<QList<int>>("clockMs");     // the clock at each report
        QTest::addColumn<QList<int>>("processedAt"); // indexes of the reports that process events

        const int n = ProgressEventPacing::kReportsWhileUnchanged;
        auto oneMsEach = [](qsizetype count) {
            QList<int> times;
            for (int i = 0; i < int(count); ++i)
                times << i;
            return times;
        };

        QTest::newRow("the first report") << QList<int>{0} << QList<int>{500} << QList<int>{0};
        QTest::newRow("changes a frame apart")
            << QList<int>{10, 20, 11, 12} << QList<int>{0, 16, 40, 56} << QList<int>{0, 1, 2, 3};
        QTest::newRow("changes within a frame wait")
            << QList<int>{10, 11, 12, 13} << QList<int>{0, 1, 15, 16} << QList<int>{0, 3};

        const QList<int> full(2 * n + 5, 100);
        QTest::newRow("a standing bar: once per round of reports")
            << full << oneMsEach(full.size()) << QList<int>{0, n, 2 * n};
        QTest::newRow("a standing bar and a fast search: not again within a frame")
            << full << QList<int>(full.size(), 7) << QList<int>{0};

        QList<int> late(n + 5, 11);
        late[0] = 10;
        QList<int> lateTimes(late.size(), 30);
        lateTimes[0] = 0;
        lateTimes[1] = 5;
        QTest::newRow("a change within a frame is drawn after the next round")
            << late << lateTimes << QList<int>{0, n + 1};
    }

    void shouldProcess()
    {
        QFETCH(QList<int>, shown);
        QFETCH(QList<int>, clockMs);
        QFETCH(QList<int>, processedAt);
        qsizetype report = 0;
        ProgressEventPacing pacing([&] { return qint64(clockMs.at(report)); });
        QList<int> processed;
        for (; report < shown.size(); ++report) {
            if (pacing.shouldProcess(shown[report]))
                processed << int(report);
        }
        QCOMPARE(processed, processedAt);
    }
};

QTEST_GUILESS_MAIN(ProgressEventPacingTest)
#include "tst_progress_event_pacing.moc"
