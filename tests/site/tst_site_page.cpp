/*
 * Checks SitePage, a view over the HtmlDocument built from the prepared site template with default
 * project settings, and the InlineStyle helpers it uses to edit style attributes. init() rebuilds
 * m_document before every test, so edits one test makes never reach the next. Elements are found
 * by their position in the template: head elements, the nine anchors, and button tables, captions
 * and anchors numbered 1 to 4, with positions outside that giving null elements. The edge tests
 * check that setLightEdge, setDarkEdge, setBorder and showEdgesEverywhere keep the
 * bordercolorlight and bordercolordark attributes in step with border-color and --cell-edges
 * declarations in the style attribute.
 */
#include "InlineStyle.h"
#include "SitePage.h"
#include "SiteTemplate.h"
#include "TestSettings.h"

#include <QTest>

class SitePageTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function, so every test starts from the same freshly
    // prepared page rather than one edited by an earlier test.
    void init() { m_document.setDocument(SiteTemplate::prepare(defaultProjectSettings()).value()); }

    // The head's elements by position, as the template holds them.
    void elementPositions()
    {
        const SitePage page(m_document);
        // Positions count elements in document order from the root, so html is 0 and head is 1;
        // the two elements between head and title are not checked by tag here.
        QCOMPARE(m_document.elementAt(0).tagName(), QStringLiteral("html"));
        QCOMPARE(m_document.elementAt(1).tagName(), QStringLiteral("head"));
        QCOMPARE(m_document.elementAt(4).tagName(), QStringLiteral("title"));
        QCOMPARE(page.keywordsMeta().attribute(QStringLiteral("name")), QStringLiteral("keywords"));
        QCOMPARE(page.descriptionMeta().attribute(QStringLiteral("name")), QStringLiteral("description"));
        // Only the start of the description is checked, so the rest of its text can change without
        // breaking this test.
        QVERIFY(page.descriptionMeta()
                    .attribute(QStringLiteral("content"))
                    .startsWith(QStringLiteral("Заработок webmoney")));
    }

    // Each row gives an index into page.anchors() and the href found there; buttons 1 and 4 sit at
    // indexes 4 and 7, so button n is anchor n + 3.
    void anchorPositions_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("href");
        QTest::newRow("first e-mail") << 0 << "mailto:vash-email@example.com";
        QTest::newRow("download") << 1 << "http://lariton-project.ru/download/lariton.zip";
        QTest::newRow("about") << 2 << "about.htm";
        QTest::newRow("second e-mail") << 3 << "mailto:vash-email@example.com";
        QTest::newRow("button 1") << 4 << "http://platnye-oprosy.ru";
        QTest::newRow("button 4") << 7 << "http://partnerki-katalog.ru";
        QTest::newRow("credit") << 8 << "http://lariton-project.ru";
    }

    void anchorPositions()
    {
        QFETCH(int, position);
        QFETCH(QString, href);
        const SitePage page(m_document);
        // Exactly nine anchors, indexes 0 to 8, which makes anchor(9) further down the first index
        // past the end.
        QCOMPARE(page.anchors().size(), 9);
        QCOMPARE(page.anchor(position).attribute(QStringLiteral("href")), href);
    }

    void buttonsAndLookupsIgnoringCase()
    {
        const SitePage page(m_document);
        QCOMPARE(page.frameTable().id(), QStringLiteral("TABLE1"));
        QCOMPARE(page.heading().id(), QStringLiteral("Nazva"));
        // The expected caption keeps its trailing space, so innerText must not trim.
        QCOMPARE(page.buttonCaption(3).innerText(), QStringLiteral("Софт для заработка "));
        QCOMPARE(page.buttonTable(2).attribute(QStringLiteral("bgcolor")), QStringLiteral("#FFFF00"));
        // Button 2 resolves to anchor 5, in line with button n being anchor n + 3 (2 + 3 = 5).
        QCOMPARE(page.buttonAnchor(2), page.anchor(5));
        QVERIFY(page.buttonAnchor(2).outerHtml().contains(QStringLiteral("id=\"fRec2\"")));
        // Buttons are numbered from 1, so button 0 gives a null element instead of the first one.
        QVERIFY(page.buttonTable(0).isNull());
        // Only four buttons exist, so caption 5 is null.
        QVERIFY(page.buttonCaption(5).isNull());
        QVERIFY(page.anchor(9).isNull());
    }

    void titleAndBackground()
    {
        SitePage page(m_document);
        QCOMPARE(page.background(), QStringLiteral("#DEE0E9"));
        // The title carries markup characters; reading it back must give the same plain text.
        page.setTitle(QStringLiteral("a < b & c"));
        QCOMPARE(page.title(), QStringLiteral("a < b & c"));
        // An empty background removes the bgcolor attribute instead of leaving an empty value.
        page.setBackground({});
        QVERIFY(!m_document.body().hasAttribute(QStringLiteral("bgcolor")));
    }

    // Rows fix the rules of withDeclaration: names match whole and in any case, a replaced
    // declaration keeps its place and is written in lowercase as "name: value", later duplicates
    // are dropped, an empty value removes the declaration, and semicolons inside url(...) do not
    // split declarations.
    void styleDeclaration_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("result");
        QTest::newRow("empty style") << ""
                                     << "border-style"
                                     << "solid"
                                     << "border-style: solid";
        QTest::newRow("added after others") << "border: 1px solid #000000"
                                            << "border-color"
                                            << "red"
                                            << "border: 1px solid #000000; border-color: red";
        // BORDER-COLOR:blue sits between a and b; it becomes border-color: red in that same middle
        // slot.
        QTest::newRow("replaced in place, any case") << "a: 1; BORDER-COLOR:blue; b: 2"
                                                     << "border-color"
                                                     << "red"
                                                     << "a: 1; border-color: red; b: 2";
        // The first border-color takes the new value c and the later one is dropped, leaving one
        // declaration.
        QTest::newRow("duplicates go") << "border-color: a; x: 1; border-color: b"
                                       << "border-color"
                                       << "c"
                                       << "border-color: c; x: 1";
        // Removing the last declaration also drops the trailing semicolon.
        QTest::newRow("removed") << "a: 1; border-color: red;"
                                 << "border-color"
                                 << ""
                                 << "a: 1";
        QTest::newRow("semicolon in url kept") << "background: url('a;b.gif'); c: d"
                                               << "c"
                                               << "e"
                                               << "background: url('a;b.gif'); c: e";
        QTest::newRow("semicolon in unquoted url kept") << "background: url(a;b.gif) no-repeat; c: d"
                                                        << "c"
                                                        << "e"
                                                        << "background: url(a;b.gif) no-repeat; c: e";
        QTest::newRow("url with a semicolon replaced whole") << "background: url(a;b.gif); c: d"
                                                             << "background"
                                                             << "url(x;y.gif)"
                                                             << "background: url(x;y.gif); c: d";
        // border-color-x only starts with the name, so it is kept and border-color is appended.
        QTest::newRow("prefix is another property") << "border-color-x: 1"
                                                    << "border-color"
                                                    << "red"
                                                    << "border-color-x: 1; border-color: red";
    }

    void styleDeclaration()
    {
        QFETCH(QString, style);
        QFETCH(QString, property);
        QFETCH(QString, value);
        QFETCH(QString, result);
        QCOMPARE(InlineStyle::withDeclaration(style, property, value), result);
        // Reading back must give the value just written, and an empty result for the removed row,
        // so declaration reports a missing property as empty.
        QCOMPARE(InlineStyle::declaration(result, property), value);
    }

    // Light on top and left, dark on bottom and right, beside the attributes.
    void edgesShownAsStyle()
    {
        SitePage page(m_document);
        HtmlElement table = page.buttonTable(1);
        // margin is set first to show that edge edits keep declarations they do not own.
        table.setAttribute(QStringLiteral("style"), QStringLiteral("margin: 2px"));
        SitePage::setLightEdge(table, QStringLiteral("#FFFFFF"));
        SitePage::setDarkEdge(table, QStringLiteral("#000080"));
        // The attributes keep the plain colours, while the style shows them per side as top,
        // right, bottom, left: light, dark, dark, light.
        QCOMPARE(table.attribute(QStringLiteral("bordercolorlight")), QStringLiteral("#FFFFFF"));
        QCOMPARE(table.attribute(QStringLiteral("bordercolordark")), QStringLiteral("#000080"));
        const QString style = table.attribute(QStringLiteral("style"));
        QCOMPARE(InlineStyle::declaration(style, QStringLiteral("margin")), QStringLiteral("2px"));
        QCOMPARE(InlineStyle::declaration(style, QStringLiteral("border-style")), QStringLiteral("solid"));
        QCOMPARE(InlineStyle::declaration(style, QStringLiteral("border-color")),
                 QStringLiteral("#FFFFFF #000080 #000080 #FFFFFF"));
        // The cells sink: dark on top and left.
        QCOMPARE(InlineStyle::declaration(style, QStringLiteral("--cell-edges")),
                 QStringLiteral("#000080 #FFFFFF #FFFFFF #000080"));

        // With the light colour cleared, its attribute goes but the dark side stays drawn, with
        // gray on the sides the light colour had.
        SitePage::setLightEdge(table, {});
        QVERIFY(!table.hasAttribute(QStringLiteral("bordercolorlight")));
        QCOMPARE(InlineStyle::declaration(table.attribute(QStringLiteral("style")), QStringLiteral("border-color")),
                 QStringLiteral("gray #000080 #000080 gray"));
        QCOMPARE(InlineStyle::declaration(table.attribute(QStringLiteral("style")), QStringLiteral("--cell-edges")),
                 QStringLiteral("#000080 gray gray #000080"));
        // Once both colours are cleared, border-style, border-color and --cell-edges are all
        // removed and only the declaration set before remains.
        SitePage::setDarkEdge(table, {});
        QCOMPARE(table.attribute(QStringLiteral("style")), QStringLiteral("margin: 2px"));
    }

    // Cells have a frame of their own, and so sunken edges, unless the border is zero;
    // a table without a border shows no edges at all. Every width change keeps step.
    void cellEdgesFollowTheBorder_data()
    {
        // A null border removes the border attribute, while an empty string is passed to setBorder
        // as a value.
        QTest::addColumn<QString>("border");
        QTest::addColumn<bool>("tableEdges");
        QTest::addColumn<bool>("cellEdges");
        QTest::newRow("width") << "12" << true << true;
        // Zero, even written 00px, keeps the table's edges but drops the cells' own sunken edges.
        QTest::newRow("zero") << "0" << true << false;
        QTest::newRow("zeros with a unit") << "00px" << true << false;
        QTest::newRow("width with a unit") << "3px" << true << true;
        // An empty or unreadable width is taken as one, so cells keep their edges.
        QTest::newRow("empty, drawn as one") << "" << true << true;
        QTest::newRow("unreadable, drawn as one") << "thick" << true << true;
        QTest::newRow("no border") << QString() << false << false;
    }

    void cellEdgesFollowTheBorder()
    {
        QFETCH(QString, border);
        QFETCH(bool, tableEdges);
        QFETCH(bool, cellEdges);
        SitePage page(m_document);
        // showEdgesEverywhere runs first, giving the frame the light edge #0099CC that the
        // expected values use.
        page.showEdgesEverywhere();
        HtmlElement frame = page.frameTable();
        if (border.isNull())
            frame.removeAttribute(QStringLiteral("border"));
        // The dark edge is set before the border changes, so the check below shows setBorder
        // recomputing the declarations from colours already stored.
        SitePage::setDarkEdge(frame, QStringLiteral("#000040"));
        if (!border.isNull())
            SitePage::setBorder(frame, border);
        const QString style = frame.attribute(QStringLiteral("style"));
        QCOMPARE(InlineStyle::declaration(style, QStringLiteral("border-color")),
                 tableEdges ? QStringLiteral("#0099CC #000040 #000040 #0099CC") : QString());
        QCOMPARE(InlineStyle::declaration(style, QStringLiteral("--cell-edges")),
                 cellEdges ? QStringLiteral("#000040 #0099CC #0099CC #000040") : QString());
    }

    // The page's style sheet draws the cells' edges of exactly the tables that carry them.
    void styleSheetDrawsCellEdges()
    {
        // The rule selects tables whose style attribute contains --cell-edges and draws the cells
        // of their rows solid in that custom property's colours, reaching rows through any direct
        // child such as tbody.
        const QString rule = QStringLiteral(
            "table[style*=\"--cell-edges\"] > * > tr > td {border-style: solid; border-color: var(--cell-edges)}");
        QVERIFY(m_document.toHtml().contains(rule));
    }

    void edgesShownEverywhere()
    {
        SitePage page(m_document);
        page.showEdgesEverywhere();
        // The frame gets #0099CC as its light edge and #6600CC as its dark edge.
        QCOMPARE(InlineStyle::declaration(page.frameTable().attribute(QStringLiteral("style")),
                                          QStringLiteral("border-color")),
                 QStringLiteral("#0099CC #6600CC #6600CC #0099CC"));
        // Each button table's declarations are built from its own attributes, so the loop checks
        // the pattern, not fixed colours.
        for (int n = 1; n <= 4; ++n) {
            const HtmlElement table = page.buttonTable(n);
            QCOMPARE(InlineStyle::declaration(table.attribute(QStringLiteral("style")), QStringLiteral("border-color")),
                     QStringLiteral("%1 %2 %2 %1")
                         .arg(table.attribute(QStringLiteral("bordercolorlight")),
                              table.attribute(QStringLiteral("bordercolordark"))));
            // The cell edges reverse the table's: dark on top and left, light on bottom and right.
            QCOMPARE(InlineStyle::declaration(table.attribute(QStringLiteral("style")), QStringLiteral("--cell-edges")),
                     QStringLiteral("%2 %1 %1 %2")
                         .arg(table.attribute(QStringLiteral("bordercolorlight")),
                              table.attribute(QStringLiteral("bordercolordark"))));
        }
    }

private:
    // Rebuilt by init() before each test; each SitePage is built over it, so edits through a page
    // show up here.
    HtmlDocument m_document;
};

QTEST_GUILESS_MAIN(SitePageTest)
#include "tst_site_page.moc"
