#include "ColourConversions.h"
#include "SitePalette.h"

#include <QTest>

class SitePaletteTest : public QObject {
    Q_OBJECT

private slots:
    void cells_topToBottom()
    {
        const QStringList expected = QStringLiteral(
            "#FFFFFF #E0E0E0 #C0C0C0 #808080 #404040 #000000 "
            "#FFC0C0 #FF8080 #FF0000 #C00000 #800000 #400000 "
            "#FFE0C0 #FFC080 #FF8000 #C04000 #804000 "
            "#FFFFC0 #FFFF80 #FFFF00 #C0C000 #808000 #404000 "
            "#C0FFC0 #80FF80 #00FF00 #00C000 #008000 #004000 "
            "#C0FFFF #80FFFF #00FFFF #00C0C0 #008080 #004040 "
            "#C0C0FF #8080FF #0000FF #0000C0 #000080 #000040 "
            "#FFC0FF #FF80FF #FF00FF #C000C0 #800080 #400040").split(' ');
        QCOMPARE(SitePalette::cellCount, int(expected.size()));
        QStringList cells;
        for (int cell = 0; cell < SitePalette::cellCount; ++cell)
            cells << RGB2Hex(SitePalette::colour(cell));
        QCOMPARE(cells, expected);
    }

    void outsideThePalette_isBlack()
    {
        QCOMPARE(SitePalette::colour(-1), 0);
        QCOMPARE(SitePalette::colour(SitePalette::cellCount), 0);
    }
};

QTEST_GUILESS_MAIN(SitePaletteTest)
#include "tst_site_palette.moc"
