/*
 * Checks SiteTemplate and SiteSizeLists. withPicturePrefix puts kPictureBase before the template's
 * picture names and withoutPicturePrefix removes it wherever it stands. prepare fills the bundled
 * template from project settings and adds the prefix, while the heading markers stay for
 * withHeadingStyle to fill from a SiteDesign at each rebuild. The size lists are checked for their
 * entry counts, exact membership and first entries.
 */
#include "ResourceStore.h"
#include "Placeholders.h"
#include "SiteSizeLists.h"
#include "SiteTemplate.h"
#include "TestSettings.h"

#include <QTest>

class SiteTemplateTest : public QObject {
    Q_OBJECT

private slots:
    void picturePrefix_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("prefixed");
        const QString base = SiteTemplate::kPictureBase;
        // The prefix goes only before picture names written exactly in this case.
        QTest::newRow("cover") << "<img src=\"lariton-ekoover.gif\">"
                               << "<img src=\"" + base + "lariton-ekoover.gif\">";
        QTest::newRow("screenshot, twice")
            << "scrin200.gif scrin200.gif" << base + "scrin200.gif " + base + "scrin200.gif";
        QTest::newRow("other case left alone") << "SCRIN200.GIF Lariton-Ekoover.gif"
                                               << "SCRIN200.GIF Lariton-Ekoover.gif";
        QTest::newRow("no picture") << "about.htm"
                                    << "about.htm";
    }

    void picturePrefix()
    {
        QFETCH(QString, text);
        QFETCH(QString, prefixed);
        QCOMPARE(SiteTemplate::withPicturePrefix(text), prefixed);
        // Removing the prefix from the prefixed text must give back the input, so both functions
        // are checked on every row.
        QCOMPARE(SiteTemplate::withoutPicturePrefix(prefixed), text);
    }

    // Wherever the prefix stands, typed text included, it goes.
    void prefixRemovedEverywhere()
    {
        const QString base = SiteTemplate::kPictureBase;
        // Every occurrence goes, including two in a row and one that is an entire href value.
        QCOMPARE(SiteTemplate::withoutPicturePrefix("<p>see " + base + base + "x</p><a href=\"" + base + "\">"),
                 QStringLiteral("<p>see x</p><a href=\"\">"));
    }

    void prepareFillsSettingsAndPrefixesPictures()
    {
        const ProjectSettings settings = defaultProjectSettings();
        // The settings come through: the download link, a button caption and a button link, with
        // no %TEXT or %EARN markers left.
        const QString html = SiteTemplate::prepare(settings).value();
        QVERIFY(html.contains(QStringLiteral("href=\"http://lariton-project.ru/download/lariton.zip\"")));
        QVERIFY(html.contains(QStringLiteral(">Платные опросы </font>")));
        QVERIFY(html.contains(QStringLiteral("href=\"http://partnerki-katalog.ru\"")));
        QVERIFY(!html.contains(QStringLiteral("%TEXT")));
        QVERIFY(!html.contains(QStringLiteral("%EARN")));
        QVERIFY(html.contains("src=\"" + SiteTemplate::kPictureBase + "lariton-ekoover.gif\""));
        QVERIFY(html.contains("src=\"" + SiteTemplate::kPictureBase + "scrin200.gif\""));
        // The heading style is filled in only at each rebuild.
        QVERIFY(html.contains(QStringLiteral("@@NazvaSize@@")));
        // Without the prefix, the prepared page equals the placeholder expansion of MYFILE.HTM, so
        // prepare changes nothing beyond placeholders and picture names.
        QCOMPARE(SiteTemplate::withoutPicturePrefix(html),
                 expandPlaceholders(settings, *ResourceStore::loadText(QStringLiteral("MYFILE.HTM"))));
    }

    void headingStyleMarkers()
    {
        SiteDesign design;
        design.headingSize = QStringLiteral("42");
        design.headingColour = QStringLiteral("#000080");
        design.glowStrength = QStringLiteral("10");
        design.glowColour = QStringLiteral("#FF0000");
        // Markers match only in this exact case, so @@nazvasize@@ is left as it stands, and a
        // marker used twice is replaced both times.
        const QString text = QStringLiteral(
            "a@@NazvaSize@@pt @@NazvaColor@@|@@NazvaGlowWight@@px @@NazvaGlowColor@@ "
            "@@NazvaSize@@ @@nazvasize@@");
        QCOMPARE(SiteTemplate::withHeadingStyle(text, design),
                 QStringLiteral("a42pt #000080|10px #FF0000 42 @@nazvasize@@"));
    }

    // Markers are replaced in order on the result of the step before.
    void headingStyleMarkersInOrder()
    {
        // Worked order: size puts in @@NazvaColor@@, colour then turns it into navy, and the glow
        // strength brings in @@NazvaSize@@ after the size step, so that marker stays.
        SiteDesign design;
        design.headingSize = QStringLiteral("@@NazvaColor@@");
        design.headingColour = QStringLiteral("navy");
        design.glowStrength = QStringLiteral("@@NazvaSize@@");
        design.glowColour = QStringLiteral("x");
        QCOMPARE(SiteTemplate::withHeadingStyle(QStringLiteral("@@NazvaSize@@ @@NazvaGlowWight@@"), design),
                 QStringLiteral("navy @@NazvaSize@@"));
    }

    void templateGlowHasBrowserRule()
    {
        SiteDesign design;
        design.headingSize = QStringLiteral("42");
        design.headingColour = QStringLiteral("#000080");
        design.glowStrength = QStringLiteral("12");
        design.glowColour = QStringLiteral("#C00000");
        // Filling the prepared template shows which rules it holds for the heading.
        const QString page =
            SiteTemplate::withHeadingStyle(SiteTemplate::prepare(defaultProjectSettings()).value(), design);
        // The same strength and colour feed both the text-shadow rule and the FILTER: Glow rule.
        QVERIFY(page.contains(QStringLiteral("text-shadow: 0 0 12px #C00000")));
        QVERIFY(page.contains(QStringLiteral("FILTER: Glow(Strength=12, Color=#C00000)")));
        QVERIFY(page.contains(QStringLiteral("FONT-SIZE: 42pt")));
        QVERIFY(page.contains(QStringLiteral("COLOR:#000080")));
        // No @@ marker remains once prepare and withHeadingStyle have both run.
        QVERIFY(!page.contains(QStringLiteral("@@")));
    }

    void sizeLists()
    {
        QCOMPARE(SiteSizeLists::entries(SiteSizeList::HeadingSize).size(), 26);
        QCOMPARE(SiteSizeLists::entries(SiteSizeList::GlowStrength).size(), 23);
        QCOMPARE(SiteSizeLists::entries(SiteSizeList::FrameBorder).size(), 19);
        QCOMPARE(SiteSizeLists::entries(SiteSizeList::ButtonTextSize).size(), 7);
        // Membership is by exact text: 260 is a heading size and 7 is not.
        QVERIFY(SiteSizeLists::isEntry(SiteSizeList::HeadingSize, QStringLiteral("260")));
        QVERIFY(!SiteSizeLists::isEntry(SiteSizeList::HeadingSize, QStringLiteral("7")));
        // 8 is no entry of the main text sizes.
        QVERIFY(!SiteSizeLists::isEntry(SiteSizeList::MainTextSize, QStringLiteral("8")));
        QCOMPARE(SiteSizeLists::firstText(SiteSizeList::FrameBorder), QStringLiteral("5"));
    }
};

QTEST_GUILESS_MAIN(SiteTemplateTest)
#include "tst_site_template.moc"
