#include "MarkerSearch.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

const QByteArray kMarker("INFA>");

QString methodName(MarkerSearch::Method method)
{
    switch (method) {
    case MarkerSearch::Method::Portable:
        return QStringLiteral("portable");
    case MarkerSearch::Method::Sse2:
        return QStringLiteral("sse2");
    case MarkerSearch::Method::Avx2:
        return QStringLiteral("avx2");
    }
    return QStringLiteral("?");
}

// Searches the first `size` bytes of `haystack` (all of it by default).
qsizetype findWith(MarkerSearch::Method method, const QByteArray &haystack, qsizetype size = -1)
{
    const char *end = haystack.constData() + (size < 0 ? haystack.size() : size);
    const char *hit = MarkerSearch::find(haystack.constData(), end, kMarker, method);
    return hit ? hit - haystack.constData() : -1;
}

} // namespace

Q_DECLARE_METATYPE(MarkerSearch::Method)

// Every way of searching the processor offers must find exactly what a plain search finds:
// the first whole marker, wherever it lies against the vector steps and the ends.
class MarkerSearchTest final : public QObject {
    Q_OBJECT

private slots:
    void methods_includeThePortableOne()
    {
        const QList<MarkerSearch::Method> methods = MarkerSearch::availableMethods();
        QCOMPARE(methods.first(), MarkerSearch::Method::Portable);
        QCOMPARE(methods.last(), MarkerSearch::fastestMethod());
    }

    void find_firstWholeMarker_data()
    {
        QTest::addColumn<MarkerSearch::Method>("method");
        QTest::addColumn<int>("size"); // bytes of '.', with the pieces below written over them
        QTest::addColumn<QList<int>>("markersAt");
        QTest::addColumn<QByteArray>("other"); // written at `otherAt` (near misses, cut markers)
        QTest::addColumn<int>("otherAt");
        QTest::addColumn<int>("expected"); // -1: none

        struct Case {
            const char *name;
            int size;
            QList<int> markersAt;
            QByteArray other;
            int otherAt;
            int expected;
        };
        const QList<Case> cases{
            {"empty", 0, {}, {}, 0, -1},
            {"shorter than the marker", 4, {}, "INFA", 0, -1},
            {"only the marker", 5, {0}, {}, 0, 0},
            {"at the start", 300, {0}, {}, 0, 0},
            {"ending at the last byte", 300, {295}, {}, 0, 295},
            {"cut by the end", 300, {}, "INFA", 296, -1},
            {"last of 16", 300, {15}, {}, 0, 15},
            {"across 16", 300, {14}, {}, 0, 14},
            {"at 16", 300, {16}, {}, 0, 16},
            {"across 32", 300, {29}, {}, 0, 29},
            {"at 31", 300, {31}, {}, 0, 31},
            {"at 32", 300, {32}, {}, 0, 32},
            {"at 33", 300, {33}, {}, 0, 33},
            {"across 64", 300, {60}, {}, 0, 60},
            {"at 63", 300, {63}, {}, 0, 63},
            {"at 64", 300, {64}, {}, 0, 64},
            {"at 65", 300, {65}, {}, 0, 65},
            {"in the tail after the last full step", 68 + 20, {80}, {}, 0, 80},
            {"ending at the last byte of one full step", 68, {63}, {}, 0, 63},
            {"ending one past a full step", 69, {64}, {}, 0, 64},
            {"first of two", 300, {200, 40}, {}, 0, 40},
            {"first of two in one step", 300, {70, 76}, {}, 0, 70},
            {"back to back", 300, {100, 105}, {}, 0, 100},
            {"first and last bytes match, the middle not", 300, {150}, "IxxA>INFx>IN>", 10, 150},
            {"middle matches, the last byte not", 300, {}, "INFA<INFAINF>", 60, -1},
            {"near miss straddling a step before a marker", 300, {96}, "INFX>", 62, 96},
            {"overlapping start", 300, {}, "IINFA>", 40, 41},
        };
        for (MarkerSearch::Method method : MarkerSearch::availableMethods()) {
            for (const Case &c : cases) {
                QTest::addRow("%s, %s", qPrintable(methodName(method)), c.name)
                    << method << c.size << c.markersAt << c.other << c.otherAt << c.expected;
            }
        }
    }

    void find_firstWholeMarker()
    {
        QFETCH(MarkerSearch::Method, method);
        QFETCH(int, size);
        QFETCH(QList<int>, markersAt);
        QFETCH(QByteArray, other);
        QFETCH(int, otherAt);
        QFETCH(int, expected);

        QByteArray haystack(size, '.');
        for (int at : markersAt)
            haystack.replace(at, kMarker.size(), kMarker);
        if (!other.isEmpty())
            haystack.replace(otherAt, other.size(), other);
        QCOMPARE(haystack.size(), size);
        QCOMPARE(findWith(method, haystack), qsizetype(expected));
        // Never past the end it is given: a marker ending at the last byte is lost when the end
        // moves one byte in, though the byte is still there in memory.
        if (expected >= 0 && expected + kMarker.size() == size)
            QCOMPARE(findWith(method, haystack, size - 1), qsizetype(-1));
    }

    void find_agreesWithAPlainSearchOnDenseNearMisses_data()
    {
        QTest::addColumn<MarkerSearch::Method>("method");
        for (MarkerSearch::Method method : MarkerSearch::availableMethods())
            QTest::newRow(qPrintable(methodName(method))) << method;
    }

    // Bytes from the marker's own letters, so candidates and partial matches are everywhere.
    void find_agreesWithAPlainSearchOnDenseNearMisses()
    {
        QFETCH(MarkerSearch::Method, method);
        QRandomGenerator random(20261217);
        const QByteArray letters("INFA>.");
        for (int round = 0; round < 2000; ++round) {
            QByteArray haystack(random.bounded(0, 400), Qt::Uninitialized);
            for (char &c : haystack)
                c = letters[random.bounded(letters.size())];
            // Sometimes start the search inside the buffer, so loads are unaligned.
            const qsizetype from =
                haystack.isEmpty() ? 0 : random.bounded(qsizetype(0), qMin(haystack.size(), qsizetype(40)));
            const char *begin = haystack.constData() + from;
            const char *hit = MarkerSearch::find(begin, haystack.constData() + haystack.size(), kMarker, method);
            const qsizetype expected = haystack.indexOf(kMarker, from);
            QCOMPARE(hit ? hit - haystack.constData() : -1, expected);
        }
    }
};

QTEST_GUILESS_MAIN(MarkerSearchTest)
#include "tst_marker_search.moc"
