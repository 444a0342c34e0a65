/*
 * Pins the two colour conversions with data rows. colourNumberToHex takes a number whose lowest
 * byte is red and third byte blue and gives "#RRGGBB"; hexToColourNumber reads such text back and
 * tolerates malformed input.
 */
#include "ColourConversions.h"

#include <QTest>

class ColourConversionsTest : public QObject {
    Q_OBJECT

private slots:
    void toHex_data()
    {
        QTest::addColumn<qint64>("colour");
        QTest::addColumn<QString>("hex");
        QTest::newRow("black") << qint64(0) << "#000000";
        QTest::newRow("red") << qint64(255) << "#FF0000";
        QTest::newRow("green") << qint64(0x00FF00) << "#00FF00";
        QTest::newRow("blue") << qint64(0xFF0000) << "#0000FF";
        QTest::newRow("white") << qint64(0xFFFFFF) << "#FFFFFF";
        QTest::newRow("one digit") << qint64(0xA) << "#0A0000";
        QTest::newRow("mixed") << qint64(0xE9E0DE) << "#DEE0E9";
        QTest::newRow("button face system colour") << qint64(0x8000000F) << "#000080";
        // Beyond six hex digits only the six leading ones count: 0x1234567 keeps 123456, read as
        // pairs 56, 34, 12.
        QTest::newRow("seven digits") << qint64(0x1234567) << "#563412";
        QTest::newRow("minus one") << qint64(0xFFFFFFFF) << "#FFFFFF";
    }

    void toHex()
    {
        QFETCH(qint64, colour);
        QFETCH(QString, hex);
        // Rows hold qint64 so patterns above INT32_MAX can be written. The double cast passes
        // their 32-bit pattern, so 0xFFFFFFFF arrives as -1.
        QCOMPARE(colourNumberToHex(static_cast<std::int32_t>(static_cast<std::uint32_t>(colour))), hex);
    }

    void toNumber_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<int>("colour");
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("navy") << "#000080" << 8388608;
        QTest::newRow("upper") << "#DEE0E9" << 0xE9E0DE;
        QTest::newRow("lower") << "#dee0e9" << 0xE9E0DE;
        QTest::newRow("first character ignored") << "XDEE0E9" << 0xE9E0DE;
        QTest::newRow("short") << "#FFF" << 0x000FFF;
        QTest::newRow("non-hex part") << "#GG00FF" << 0xFF0000;
        // A pair cut by a non-hex character keeps the digits before it: "F " gives 0x0F, "G "
        // gives 0 and "1" gives 1.
        QTest::newRow("part cut by non-hex") << "#F G 1" << 0x01000F;
        QTest::newRow("extra characters") << "#010203FFFF" << 0x030201;
        QTest::newRow("non-latin digit") << "#٣٣0000" << 0;
    }

    void toNumber()
    {
        QFETCH(QString, hex);
        QFETCH(int, colour);
        QCOMPARE(hexToColourNumber(hex), colour);
    }

    void roundTripOverTheColourRange()
    {
        // Steps of 4093 end at 16777207, short of 0xFFFFFF, which is why the top value is checked
        // separately.
        for (std::int32_t c = 0; c <= 0xFFFFFF; c += 4093)
            QCOMPARE(hexToColourNumber(colourNumberToHex(c)), c);
        QCOMPARE(hexToColourNumber(colourNumberToHex(0xFFFFFF)), 0xFFFFFF);
    }
};

QTEST_GUILESS_MAIN(ColourConversionsTest)
#include "tst_colour_conversions.moc"
