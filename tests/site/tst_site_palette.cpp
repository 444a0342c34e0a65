/*
 * Checks SitePalette, a fixed table of colours read by cell index through SitePalette::colour as
 * integers with red in the lowest byte. Each cell is sorted into a colour family by comparing its
 * components, and the tests check the order of families and their sizes, that brightness falls
 * strictly within each family, that no two cells share a colour, a few cells against hex text
 * through colourNumberToHex, and that indexes outside the table give 0.
 */
#include "ColourConversions.h"
#include "SitePalette.h"

#include <QSet>
#include <QTest>

#include <cstdint>

namespace {

struct Rgb {
    int red;
    int green;
    int blue;
};

// Red is bits 0 to 7, green 8 to 15, blue 16 to 23; anything above is ignored, so 0x800000 gives
// blue 128 and no red or green.
Rgb rgbOf(std::int32_t colour)
{
    return {colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF};
}

// The family of a colour, told by which of its components lead.
QString family(Rgb c)
{
    // Families are defined by equal components, so a tint such as #FFC0C0 (red 255, green and blue
    // 192) still counts as red; a colour that fits no rule is other and fails the test.
    if (c.red == c.green && c.green == c.blue)
        return QStringLiteral("grey");
    if (c.red > c.green && c.green == c.blue)
        return QStringLiteral("red");
    if (c.red > c.green && c.green > c.blue)
        return QStringLiteral("orange");
    if (c.red == c.green && c.green > c.blue)
        return QStringLiteral("yellow");
    if (c.green > c.red && c.red == c.blue)
        return QStringLiteral("green");
    if (c.green == c.blue && c.blue > c.red)
        return QStringLiteral("cyan");
    if (c.blue > c.red && c.red == c.green)
        return QStringLiteral("blue");
    if (c.red == c.blue && c.blue > c.green)
        return QStringLiteral("magenta");
    return QStringLiteral("other");
}

} // namespace

class SitePaletteTest : public QObject {
    Q_OBJECT

private slots:
    // The palette's columns stacked top to bottom: a family at a time, each from light to dark.
    void familiesInOrderEachFromLightToDark()
    {
        const QList<QPair<QString, int>> families = {
            {"grey", 6},  {"red", 6},  {"orange", 5}, {"yellow", 6},
            {"green", 6}, {"cyan", 6}, {"blue", 6},   {"magenta", 6},
        };
        int cell = 0;
        for (const auto &[name, count] : families) {
            // 766 is one more than the brightest sum, 765 for white, so each family's first cell
            // always passes.
            int previousBrightness = 3 * 255 + 1;
            for (int i = 0; i < count; ++i, ++cell) {
                const Rgb c = rgbOf(SitePalette::colour(cell));
                QVERIFY2(family(c) == name, qPrintable(QStringLiteral("cell %1 is %2").arg(cell).arg(family(c))));
                const int brightness = c.red + c.green + c.blue;
                QVERIFY2(brightness < previousBrightness, qPrintable(QStringLiteral("cell %1").arg(cell)));
                previousBrightness = brightness;
            }
        }
        // The family counts add up to 47, which cellCount must equal.
        QCOMPARE(cell, SitePalette::cellCount);
    }

    void cellsAreDistinct()
    {
        QSet<std::int32_t> seen;
        for (int cell = 0; cell < SitePalette::cellCount; ++cell)
            seen.insert(SitePalette::colour(cell));
        // The set drops repeated values, so its size matches cellCount only when every cell
        // differs.
        QCOMPARE(seen.size(), SitePalette::cellCount);
    }

    // Red is the number's lowest byte: navy is 0x800000, shown as #000080.
    void literalCells_data()
    {
        // Indexes follow the family counts: grey 0 to 5, red 6 to 11, orange 12 to 16, yellow from
        // 17, blue 35 to 40 and magenta 41 to 46.
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("hex");
        QTest::newRow("first grey") << 0 << "#FFFFFF";
        QTest::newRow("black") << 5 << "#000000";
        QTest::newRow("first red") << 6 << "#FFC0C0";
        QTest::newRow("last orange") << 16 << "#804000";
        QTest::newRow("first yellow") << 17 << "#FFFFC0";
        QTest::newRow("navy") << 39 << "#000080";
        QTest::newRow("last magenta") << 46 << "#400040";
    }

    void literalCells()
    {
        QFETCH(int, cell);
        QFETCH(QString, hex);
        QCOMPARE(colourNumberToHex(SitePalette::colour(cell)), hex);
    }

    void outsideThePalette_isBlack()
    {
        // 0 is also black, the value of cell 5, so a caller cannot tell an out-of-range index from
        // black by the result.
        QCOMPARE(SitePalette::colour(-1), 0);
        QCOMPARE(SitePalette::colour(SitePalette::cellCount), 0);
    }
};

QTEST_GUILESS_MAIN(SitePaletteTest)
#include "tst_site_palette.moc"
