#include "RunningLine.h"

#include <QTest>

#include <optional>

using Phase = RunningLine::Phase;

namespace {

// A text of `length` distinct-looking characters, so a wrong offset shows.
QString textOfLength(int length)
{
    const QString alphabet = QStringLiteral("АБВГДЕЖЗИКЛМНОПРСТУФХЦЧШЭЮЯabcdefghijklmnopqrstuvwxyz");
    QString text;
    for (int i = 0; i < length; ++i)
        text.append(alphabet.at(i % alphabet.size()));
    return text;
}

void tickTimes(RunningLine &line, int times)
{
    for (int i = 0; i < times; ++i)
        line.tick();
}

// Ticks until the phase changes; returns how many ticks that took (the changing one included).
int ticksUntilPhaseLeaves(RunningLine &line, Phase phase)
{
    int ticks = 0;
    while (line.phase() == phase && ticks < 100000) {
        line.tick();
        ++ticks;
    }
    return ticks;
}

std::optional<QString> linkOf(const AdList &ads, int adIndex)
{
    return QStringLiteral("http://") + ads.at(adIndex - 1).link;
}

} // namespace

class RunningLineTest final : public QObject {
    Q_OBJECT

private slots:
    void oneLineRunsThrough_data();
    void oneLineRunsThrough();
    void scrollingInShowsOneCharacterLessPerTick();
    void oneEntryRepeatsAfterTheGap();
    void afterTheLastEntryComesTheFirst();
    void emptyListLeavesTheLineIdle();
    void click_data();
    void click();
    void centringTargetRoundsDown_data();
    void centringTargetRoundsDown();
    void ticksToNextChange_namesTheNextTickThatChangesSomething_data();
    void ticksToNextChange_namesTheNextTickThatChangesSomething();
};

void RunningLineTest::oneLineRunsThrough_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("shownWhileHolding");
    QTest::addColumn<int>("scrollInTicks");  // from the start tick to the hold, both included
    QTest::addColumn<int>("scrollOutTicks"); // from the end of the hold to the empty box

    const QString blank(1, QLatin1Char(' '));
    QTest::newRow("empty text: 21 blanks stand") << 0 << QString(21, QLatin1Char(' ')) << 21 << 21;
    QTest::newRow("40: one leading blank") << 40 << blank + textOfLength(40) << 41 << 41;
    QTest::newRow("41: the odd blank goes right") << 41 << textOfLength(41) << 42 << 41;
    QTest::newRow("42: fills the box") << 42 << textOfLength(42) << 42 << 42;
    QTest::newRow("45: first two gone") << 45 << textOfLength(45).mid(2) << 44 << 43;
    QTest::newRow("50: first four gone") << 50 << textOfLength(50).mid(4) << 46 << 46;
}

void RunningLineTest::oneLineRunsThrough()
{
    QFETCH(int, length);
    QFETCH(QString, shownWhileHolding);
    QFETCH(int, scrollInTicks);
    QFETCH(int, scrollOutTicks);
    const AdList ads{{textOfLength(length), QStringLiteral("example.org")}};
    RunningLine line(ads);

    // The box is visible and empty until the gap of 30 ticks has passed.
    QCOMPARE(line.isVisible(), true);
    tickTimes(line, 29);
    QCOMPARE(line.phase(), Phase::Idle);
    QCOMPARE(line.text(), QString());
    QCOMPARE(line.entryIndex(), 0);

    // The start tick already drops the first of the 42 blanks.
    line.tick();
    QCOMPARE(line.phase(), Phase::ScrollIn);
    QCOMPARE(line.entryIndex(), 1);
    QCOMPARE(line.textLength(), length);
    QCOMPARE(line.leadingBlanks(), 41);
    QCOMPARE(line.text(), QString(41, QLatin1Char(' ')) + textOfLength(length));

    QCOMPARE(1 + ticksUntilPhaseLeaves(line, Phase::ScrollIn), scrollInTicks);
    QCOMPARE(line.phase(), Phase::Hold);
    QCOMPARE(line.text(), shownWhileHolding);
    QCOMPARE(line.pauseTicks(), 0);
    QCOMPARE(line.leadingBlanks(), 0);

    // It stands for 99 ticks; the 100th ends the hold and moves it at once.
    tickTimes(line, 99);
    QCOMPARE(line.phase(), Phase::Hold);
    QCOMPARE(line.text(), shownWhileHolding);
    line.tick();
    QCOMPARE(line.phase(), Phase::ScrollOut);
    QCOMPARE(line.text(), shownWhileHolding.mid(1));

    QCOMPARE(1 + ticksUntilPhaseLeaves(line, Phase::ScrollOut), scrollOutTicks);
    QCOMPARE(line.phase(), Phase::Idle);
    QCOMPARE(line.text(), QString());
    QCOMPARE(line.isVisible(), false);
    QCOMPARE(line.pauseTicks(), 0);
}

void RunningLineTest::scrollingInShowsOneCharacterLessPerTick()
{
    const QString text = QStringLiteral("РЕКЛАМА");
    const AdList ads{{text, QString()}};
    RunningLine line(ads);
    tickTimes(line, 29);

    const QString full = QString(42, QLatin1Char(' ')) + text;
    int dropped = 0;
    do {
        line.tick();
        ++dropped;
        QCOMPARE(line.text(), full.mid(dropped));
        QVERIFY(line.isVisible());
        QVERIFY2(dropped <= 42, "the line never came to a stand");
    } while (line.phase() != Phase::Hold);
    // (42 - 7) / 2 = 17.5, so 17 blanks stand before the text and 18 after it.
    QCOMPARE(line.text(), QString(17, QLatin1Char(' ')) + text);
    // The tick counter went on during scrolling and restarted with the hold.
    QCOMPARE(line.pauseTicks(), 0);
}

void RunningLineTest::oneEntryRepeatsAfterTheGap()
{
    const AdList ads{{QStringLiteral("ОДНА СТРОКА"), QStringLiteral("one.example")}};
    RunningLine line(ads);
    tickTimes(line, 30);
    ticksUntilPhaseLeaves(line, Phase::ScrollIn);
    ticksUntilPhaseLeaves(line, Phase::Hold);
    ticksUntilPhaseLeaves(line, Phase::ScrollOut);
    QCOMPARE(line.phase(), Phase::Idle);

    // Hidden for 29 ticks; the 30th starts the same entry again.
    for (int i = 1; i < 30; ++i) {
        line.tick();
        QCOMPARE(line.phase(), Phase::Idle);
        QCOMPARE(line.isVisible(), false);
    }
    line.tick();
    QCOMPARE(line.phase(), Phase::ScrollIn);
    QCOMPARE(line.isVisible(), true);
    QCOMPARE(line.entryIndex(), 1);
    QVERIFY(line.text().endsWith(QStringLiteral("ОДНА СТРОКА")));
}

void RunningLineTest::afterTheLastEntryComesTheFirst()
{
    const AdList ads{{QStringLiteral("первая"), QStringLiteral("one")},
                     {QStringLiteral("вторая"), QStringLiteral("two")},
                     {QStringLiteral("третья"), QStringLiteral("three")}};
    RunningLine line(ads);
    const QList<int> expectedOrder{1, 2, 3, 1, 2};
    for (int expected : expectedOrder) {
        ticksUntilPhaseLeaves(line, Phase::Idle);
        QCOMPARE(line.entryIndex(), expected);
        QCOMPARE(line.text().trimmed(), ads.at(expected - 1).text);
        QCOMPARE(line.clickLink(), linkOf(ads, expected));
        ticksUntilPhaseLeaves(line, Phase::ScrollIn);
        ticksUntilPhaseLeaves(line, Phase::Hold);
        ticksUntilPhaseLeaves(line, Phase::ScrollOut);
        // Between lines a click still opens the line that has just left.
        QCOMPARE(line.clickLink(), linkOf(ads, expected));
    }
}

void RunningLineTest::emptyListLeavesTheLineIdle()
{
    const AdList ads;
    RunningLine line(ads);
    tickTimes(line, 1000);
    QCOMPARE(line.phase(), Phase::Idle);
    QCOMPARE(line.pauseTicks(), 0);
    QCOMPARE(line.entryIndex(), 0);
    QCOMPARE(line.isVisible(), true);
    QCOMPARE(line.text(), QString());
}

void RunningLineTest::click_data()
{
    QTest::addColumn<AdList>("ads");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<std::optional<QString>>("expected");

    const AdList two{{QStringLiteral("первая"), QStringLiteral("one.example")},
                     {QString(), QStringLiteral("blank.example")}};
    QTest::newRow("empty list: nothing") << AdList() << 50 << std::optional<QString>();
    QTest::newRow("before the first line: bare scheme")
        << two << 29 << std::optional<QString>(QStringLiteral("http://"));
    QTest::newRow("first line starting") << two << 30 << std::optional<QString>(QStringLiteral("http://one.example"));
    // Entry 2 has no text: the box is blank but its link opens. It starts at tick 206
    // (entry 1 of 6 characters: 24 ticks in, 100 standing, 24 out, 30 gap) and stands from 226.
    QTest::newRow("blank line standing") << two << 250
                                         << std::optional<QString>(QStringLiteral("http://blank.example"));
}

void RunningLineTest::click()
{
    QFETCH(AdList, ads);
    QFETCH(int, ticks);
    QFETCH(std::optional<QString>, expected);
    RunningLine line(ads);
    tickTimes(line, ticks);
    QCOMPARE(line.clickLink(), expected);
}

void RunningLineTest::centringTargetRoundsDown_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("target");
    QTest::newRow("0") << 0 << 21;
    QTest::newRow("41") << 41 << 0;
    QTest::newRow("43") << 43 << -1;
    QTest::newRow("45") << 45 << -2;
    QTest::newRow("47") << 47 << -3;
    QTest::newRow("100") << 100 << -29;
}

void RunningLineTest::centringTargetRoundsDown()
{
    QFETCH(int, length);
    QFETCH(int, target);
    QCOMPARE(RunningLine::centringTarget(length), target);
}

QTEST_GUILESS_MAIN(RunningLineTest)
#include "tst_running_line.moc"

void RunningLineTest::ticksToNextChange_namesTheNextTickThatChangesSomething_data()
{
    QTest::addColumn<AdList>("ads");
    QTest::newRow("short line") << AdList{{QStringLiteral("КУПИ"), QStringLiteral("a.ru")}};
    QTest::newRow("long line and an empty one")
        << AdList{{textOfLength(50), QStringLiteral("b.ru")}, {QString(), QStringLiteral("c.ru")}};
    QTest::newRow("no lines") << AdList{};
}

// Whoever drives the line may sleep through the ticks before the one named: they change
// nothing anyone sees or clicks, and that one does.
void RunningLineTest::ticksToNextChange_namesTheNextTickThatChangesSomething()
{
    QFETCH(AdList, ads);
    RunningLine line(ads);
    struct Seen {
        QString text;
        bool visible;
        Phase phase;
        int adIndex;
        std::optional<QString> link;
        bool operator==(const Seen &) const = default;
    };
    auto seen = [&line] {
        return Seen{line.text(), line.isVisible(), line.phase(), line.entryIndex(), line.clickLink()};
    };

    int waits = 0;
    for (int ticks = 0; ticks < 700;) { // two rounds of the lines and more
        const int due = line.ticksToNextChange();
        QVERIFY(due >= 1);
        const Seen before = seen();
        for (int i = 1; i < due; ++i, ++ticks) {
            line.tick();
            QVERIFY2(seen() == before, qPrintable(QStringLiteral("changed %1 ticks early").arg(due - i)));
        }
        line.tick();
        ++ticks;
        if (!ads.isEmpty())
            QVERIFY2(!(seen() == before), "the named tick changed nothing");
        waits += due > 1 ? 1 : 0;
    }
    // The gaps and holds were slept through, not ticked one by one.
    QCOMPARE(waits > 0, !ads.isEmpty());
}
