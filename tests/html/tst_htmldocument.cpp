/*
 * Checks HtmlDocument and HtmlElement through Qt Test slots: each slot builds a document, fills it
 * with setBodyInnerHtml or setDocument, and reads it back by id, by position, through values and
 * attributes, and through toHtml and reparsing. The _data slots fill rows that their matching slot
 * reads with QFETCH. Several slots keep element handles across edits, clear and the document's
 * destruction, and check when they turn null.
 */
#include "HtmlDocument.h"

#include <QtTest>

namespace {

// Tag names in all() order, so one comparison checks both which elements exist and their order.
QStringList tagsOf(const HtmlDocument &doc)
{
    QStringList tags;
    for (const HtmlElement &e : doc.all())
        tags << e.tagName();
    return tags;
}

} // namespace

class HtmlDocumentTest final : public QObject {
    Q_OBJECT

private slots:
    // A new document holds html, head and body, and elementAt(2) is the body.
    void newDocument_isEmptyHtmlHeadBody()
    {
        HtmlDocument doc;
        QCOMPARE(tagsOf(doc), (QStringList{"html", "head", "body"}));
        QCOMPARE(doc.bodyInnerHtml(), QString());
        QCOMPARE(doc.elementAt(2), doc.body());
    }

    // Input for setBodyInnerHtml paired with the body markup it must read back as.
    void setBody_keepsContentAsABrowserWould_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("expectedBody");
        QTest::newRow("text and markup, no implied paragraph")
            << QString("Привет, <b>мир</b>!") << QString("Привет, <b>мир</b>!");
        // The html, head and body tags are dropped, but what the input head held stays in the
        // body, in order.
        QTest::newRow("whole document: its html, head and body tags dropped, content kept in order")
            << QString("<!DOCTYPE html><html><head><title>Заголовок</title><style>p{color:red}</style></head>"
                       "<body bgcolor=\"#000000\"><p>Текст</p></body></html>")
            << QString("<title>Заголовок</title><style>p{color:red}</style><p>Текст</p>");
        QTest::newRow("a declared code page does not change the text")
            << QString("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\"><p>Ёлка</p>")
            << QString("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\"><p>Ёлка</p>");
        // A closing body tag in the middle does not cut off the later p.
        QTest::newRow("stray closing body tag keeps the rest")
            << QString("<p>a</p></body><p>b</p>") << QString("<p>a</p><p>b</p>");
        QTest::newRow("escaped markup stays text")
            << QString("<p>&lt;script&gt;x&lt;/script&gt;</p>") << QString("<p>&lt;script&gt;x&lt;/script&gt;</p>");
        // A null string gives an empty body.
        QTest::newRow("empty") << QString() << QString();
    }

    void setBody_keepsContentAsABrowserWould()
    {
        QFETCH(QString, html);
        QFETCH(QString, expectedBody);
        HtmlDocument doc;
        doc.setBodyInnerHtml(html);
        QCOMPARE(doc.bodyInnerHtml(), expectedBody);
        // The head stays empty whatever the body input held.
        QCOMPARE(doc.head().innerHtml(), QString());
    }

    // A body replacement keeps the generation, yet handles to the old content turn null and read
    // as empty.
    void setBody_replacesTheBodyButNotTheDocument()
    {
        HtmlDocument doc;
        const quint64 generation = doc.generation();
        doc.setBodyInnerHtml("<p id=\"first\">1</p>");
        const HtmlElement first = doc.elementById("first");
        QVERIFY(!first.isNull());

        doc.setBodyInnerHtml("<p id=\"second\">2</p>");
        QCOMPARE(doc.bodyInnerHtml(), QString("<p id=\"second\">2</p>"));
        QCOMPARE(doc.generation(), generation);
        QVERIFY(first.isNull());
        QCOMPARE(first.id(), QString());
        QVERIFY(doc.elementById("first").isNull());
    }

    // Letter case is ignored and the whole id must match; empty expected text stands for no
    // element found.
    void elementById_ignoresLetterCaseAndTakesTheFirst_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("expectedText");
        QTest::newRow("exact") << "AllPostSpon" << "first";
        QTest::newRow("lower case") << "allpostspon" << "first";
        QTest::newRow("upper case") << "ALLPOSTSPON" << "first";
        // The span's longer id is a different id, so it finds the span only.
        QTest::newRow("longer id is another id") << "AllPostSpon0" << "around";
        QTest::newRow("prefix is no match") << "AllPost" << "";
        QTest::newRow("empty") << "" << "";
    }

    void elementById_ignoresLetterCaseAndTakesTheFirst()
    {
        QFETCH(QString, id);
        QFETCH(QString, expectedText);
        HtmlDocument doc;
        doc.setBodyInnerHtml("<span id=\"AllPostSpon0\">around</span><a id=\"AllPostSpon\">first</a>"
                             "<a id=\"allPOSTspon\">second</a><p>no id</p>");
        QCOMPARE(doc.elementById(id).innerText(), expectedText);
    }

    // Here case counts and every match comes back in document order, so the Earn field is left
    // out.
    void elementsWithExactId_areInDocumentOrderAndCaseSensitive()
    {
        HtmlDocument doc;
        doc.setBodyInnerHtml("<input id=\"earn\" value=\"1\"><input id=\"Earn\" value=\"x\"><input id=\"earn\" value=\"2\">");
        const QList<HtmlElement> found = doc.elementsWithExactId("earn");
        QCOMPARE(found.size(), 2);
        QCOMPARE(found.at(0).value(), QString("1"));
        QCOMPARE(found.at(1).value(), QString("2"));
    }

    // Nested elements and an empty br come depth-first, matching elementAt at each index.
    void all_isDocumentOrderAndElementAtFollowsIt()
    {
        HtmlDocument doc;
        doc.setBodyInnerHtml("<table><tr><td><a>x</a></td></tr></table><p>t<br>u</p>");
        const QStringList expected{"html", "head", "body", "table", "tr", "td", "a", "p", "br"};
        QCOMPARE(tagsOf(doc), expected);
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(doc.elementAt(i).tagName(), expected.at(i));
        // Indexes past the end and below zero give a null handle.
        QVERIFY(doc.elementAt(static_cast<int>(expected.size())).isNull());
        QVERIFY(doc.elementAt(-1).isNull());
    }

    // Values come from an input's attribute, a textarea's text and a list's chosen option, whose
    // text stands in when it has no value attribute.
    void values_readAndWriteTheFieldsContent()
    {
        HtmlDocument doc;
        doc.setBodyInnerHtml("<input id=\"a\" value=\"start\"><input id=\"b\"><textarea id=\"c\">old</textarea>"
                             "<select id=\"d\"><option value=\"1\">one</option><option selected>два</option></select>");
        QCOMPARE(doc.elementById("a").value(), QString("start"));
        QCOMPARE(doc.elementById("b").value(), QString());
        QCOMPARE(doc.elementById("c").value(), QString("old"));
        QCOMPARE(doc.elementById("d").value(), QString("два"));

        const QList<HtmlElement> before = doc.all();
        doc.elementById("a").setValue("  новое  ");
        doc.elementById("b").setValue("x");
        doc.elementById("c").setValue("новый текст");
        // The value 1 chooses the option whose value attribute is 1.
        doc.elementById("d").setValue("1");
        QCOMPARE(doc.elementById("a").value(), QString("  новое  "));
        QCOMPARE(doc.elementById("b").value(), QString("x"));
        QCOMPARE(doc.elementById("c").value(), QString("новый текст"));
        QCOMPARE(doc.elementById("d").value(), QString("1"));
        QCOMPARE(doc.all(), before); // handles survive value changes
    }

    // Markup characters written as values must come back as the same text after toHtml and
    // reparsing, and must add no elements.
    void valueWithMarkup_staysTextThroughSerialisation()
    {
        const QString hostile = "\"><script>alert(1)</script><b a='x'>&amp;";
        HtmlDocument doc;
        doc.setBodyInnerHtml("<input id=\"f\"><textarea id=\"t\"></textarea>");
        doc.elementById("f").setValue(hostile);
        doc.elementById("t").setValue(hostile);

        HtmlDocument copy;
        copy.setDocument(doc.toHtml());
        QCOMPARE(copy.elementById("f").value(), hostile);
        QCOMPARE(copy.elementById("t").value(), hostile);
        QCOMPARE(tagsOf(copy), (QStringList{"html", "head", "body", "input", "textarea"}));
    }

    // Attribute names match in any letter case; removing one leaves the element in place.
    void attributes_matchNamesInAnyCase()
    {
        HtmlDocument doc;
        doc.setBodyInnerHtml("<a HREF=\"http://x.example/\" id=\"l\">x</a>");
        HtmlElement link = doc.elementById("l");
        QVERIFY(link.hasAttribute("Href"));
        QCOMPARE(link.attribute("href"), QString("http://x.example/"));
        link.setAttribute("HREF", "http://y.example/");
        QCOMPARE(link.attribute("href"), QString("http://y.example/"));
        link.removeAttribute("href");
        QVERIFY(!link.hasAttribute("href"));
        QVERIFY(!link.isNull());
    }

    // clear gives a fresh html, head and body, changes the generation and turns every old handle
    // null.
    void clear_replacesTheDocument()
    {
        HtmlDocument doc;
        doc.setBodyInnerHtml("<p id=\"x\">page</p>");
        const HtmlElement old = doc.elementById("x");
        const HtmlElement oldBody = doc.body();
        const quint64 generation = doc.generation();

        doc.clear();
        QVERIFY(doc.generation() != generation);
        QCOMPARE(tagsOf(doc), (QStringList{"html", "head", "body"}));
        QVERIFY(old.isNull());
        QVERIFY(oldBody.isNull());
        QVERIFY(doc.body() != oldBody);
    }

    // A whole page keeps its head content in the head and its body attributes on the body, and
    // changes the generation.
    void setDocument_keepsHeadAndBodyApart()
    {
        HtmlDocument doc;
        const quint64 generation = doc.generation();
        doc.setDocument("<html><head><title>Сайт</title></head><body bgcolor=\"#102030\"><h1 id=\"h\">Я</h1></body></html>");
        QVERIFY(doc.generation() != generation);
        QCOMPARE(doc.head().innerHtml(), QString("<title>Сайт</title>"));
        QCOMPARE(doc.body().attribute("bgcolor"), QString("#102030"));
        QCOMPARE(doc.elementById("h").innerText(), QString("Я"));
    }

    // Text without html, head or body tags must still get all three.
    void setDocument_givesAnyTextHtmlHeadAndBody_data()
    {
        QTest::addColumn<QString>("html");
        QTest::newRow("empty") << QString();
        QTest::newRow("text only") << QString("просто текст");
        QTest::newRow("body only") << QString("<body><p>x</p></body>");
    }

    void setDocument_givesAnyTextHtmlHeadAndBody()
    {
        QFETCH(QString, html);
        HtmlDocument doc;
        doc.setDocument(html);
        QCOMPARE(doc.documentElement().tagName(), QString("html"));
        QVERIFY(!doc.head().isNull());
        QVERIFY(!doc.body().isNull());
    }

    // Non-ASCII text must appear literally in toHtml, and reparsing must give the same body and
    // elements.
    void toHtml_roundTripsCyrillicAndStructure()
    {
        HtmlDocument doc;
        doc.setBodyInnerHtml("<h1>Проект «Ларитон»</h1><p class=\"x\">Ёж &amp; ёлка<br>дальше</p>");
        const QString html = doc.toHtml();
        QVERIFY2(html.contains("Проект «Ларитон»"), qPrintable(html));
        HtmlDocument copy;
        copy.setDocument(html);
        QCOMPARE(copy.bodyInnerHtml(), doc.bodyInnerHtml());
        QCOMPARE(tagsOf(copy), tagsOf(doc));
    }

    // Set text replaces the children, whose handles turn null, and comes out escaped in innerHtml.
    void setInnerText_replacesContentWithPlainText()
    {
        HtmlDocument doc;
        doc.setBodyInnerHtml("<div id=\"d\"><b id=\"inner\">x</b></div>");
        HtmlElement div = doc.elementById("d");
        const HtmlElement inner = doc.elementById("inner");
        div.setInnerText("<i>не разметка</i>");
        QCOMPARE(div.innerText(), QString("<i>не разметка</i>"));
        QCOMPARE(div.innerHtml(), QString("&lt;i&gt;не разметка&lt;/i&gt;"));
        QVERIFY(inner.isNull());
        QVERIFY(!div.isNull());
    }

    // After the document is destroyed the kept handle is null, ignores setValue and reads as
    // empty.
    void handles_turnNullWhenTheDocumentIsGone()
    {
        HtmlElement kept;
        {
            HtmlDocument doc;
            doc.setBodyInnerHtml("<p id=\"p\">x</p>");
            kept = doc.elementById("p");
            QVERIFY(!kept.isNull());
        }
        QVERIFY(kept.isNull());
        kept.setValue("ignored");
        QCOMPARE(kept.innerText(), QString());
    }
};

// Runs the slots without a GUI application object.
QTEST_GUILESS_MAIN(HtmlDocumentTest)
#include "tst_htmldocument.moc"
