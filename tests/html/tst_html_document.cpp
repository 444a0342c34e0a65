/*
 * Checks HtmlDocument and HtmlElement through Qt Test slots, where each _data slot fills rows that
 * its matching slot reads with QFETCH. Each slot builds its own document, fills it with
 * setBodyInnerHtml or setDocument, and reads it back by id, by position, through values and
 * attributes, and through toHtml and reparsing. The later slots attach a change observer to the
 * fixed kObservedPage and compare each reported HtmlChange field by field, so the positions they
 * expect follow that page's element order. Handles kept across edits, clear and the document's
 * destruction are checked to turn null.
 */
#include "HtmlDocument.h"

#include <QtTest>

#include <functional>

// These registrations let rows carry HtmlChange lists and edit callables as QTest columns; without
// the std::function one, the change rows below could not be added or fetched.
Q_DECLARE_METATYPE(HtmlChange)
Q_DECLARE_METATYPE(std::function<void(HtmlDocument &)>)

namespace {

using Kind = HtmlChange::Kind;
using Changes = QList<HtmlChange>;

// Builds an expected change; removed defaults to 0 because only a row that drops elements from the
// document sets it.
HtmlChange change(Kind kind, int position, const QString &name, const QString &value, int removed = 0)
{
    // The brace order must follow HtmlChange's members: kind, position, name, value, then
    // removedElements, the fields the change test compares.
    return HtmlChange{kind, position, name, value, removed};
}

// Positions: 0 html, 1 head, 2 title, 3 body, 4 p#p, 5 b, 6 input#f, 7 textarea#t, 8 select#s, 9-10 options.
const char kObservedPage[] =
    "<html><head><title>T</title></head><body>"
    "<p id=\"p\" class=\"c\">a<b>b</b></p><input id=\"f\" value=\"v\"><textarea id=\"t\">x</textarea>"
    "<select id=\"s\"><option value=\"1\" selected>1</option><option value=\"2\">2</option></select>"
    "</body></html>";

// Lists the tag names in the order all() gives, so comparing two lists checks both which elements
// exist and their document order.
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
    // A new document already has html, head and body, with body at position 2.
    void newDocument_isEmptyHtmlHeadBody()
    {
        HtmlDocument doc;
        QCOMPARE(tagsOf(doc), (QStringList{"html", "head", "body"}));
        QCOMPARE(doc.bodyInnerHtml(), QString());
        // elementAt counts in the same order as all(): html 0, head 1, body 2.
        QCOMPARE(doc.elementAt(2), doc.body());
    }

    // Each row pairs input for setBodyInnerHtml with the markup the body must read back as.
    void setBody_keepsContentAsABrowserWould_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("expectedBody");
        // Text around markup at the top of the body must not be wrapped in an implied p.
        QTest::newRow("text and markup, no implied paragraph")
            << QString("Привет, <b>мир</b>!") << QString("Привет, <b>мир</b>!");
        // The html, head and body tags go, but the title and style from the input head stay in the
        // body, before the p, as the head check in the test slot needs.
        QTest::newRow("whole document: its html, head and body tags dropped, content kept in order")
            << QString(
                   "<!DOCTYPE html><html><head><title>Заголовок</title><style>p{color:red}</style></head>"
                   "<body bgcolor=\"#000000\"><p>Текст</p></body></html>")
            << QString("<title>Заголовок</title><style>p{color:red}</style><p>Текст</p>");
        // The charset a meta tag names leaves the already decoded text as it is, and the meta
        // itself stays in the body.
        QTest::newRow("a declared code page does not change the text")
            << QString("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\"><p>Ёлка</p>")
            << QString("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\"><p>Ёлка</p>");
        // A closing body tag partway through ends nothing: the later p is still body content.
        QTest::newRow("stray closing body tag keeps the rest")
            << QString("<p>a</p></body><p>b</p>") << QString("<p>a</p><p>b</p>");
        // Entities stay escaped on output, so the escaped tags never become an element.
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
        // Whatever the input held, setBodyInnerHtml must leave the head empty.
        QCOMPARE(doc.head().innerHtml(), QString());
    }

    // setBodyInnerHtml swaps only the body's content: the generation stays the same, yet handles
    // to the replaced elements turn null.
    void setBody_replacesTheBodyButNotTheDocument()
    {
        HtmlDocument doc;
        const quint64 generation = doc.generation();
        doc.setBodyInnerHtml("<p id=\"first\">1</p>");
        const HtmlElement first = doc.elementById("first");
        QVERIFY(!first.isNull());

        doc.setBodyInnerHtml("<p id=\"second\">2</p>");
        QCOMPARE(doc.bodyInnerHtml(), QString("<p id=\"second\">2</p>"));
        // Unlike clear and setDocument below, a body replacement leaves the generation unchanged.
        QCOMPARE(doc.generation(), generation);
        QVERIFY(first.isNull());
        // A null handle reads as an empty id rather than failing.
        QCOMPARE(first.id(), QString());
        QVERIFY(doc.elementById("first").isNull());
    }

    // Rows for the lookup: letter case is ignored, the whole id must match, and of two ids that
    // differ only in case the first in document order wins. A row expecting empty text passes when
    // nothing is found, since a null handle's innerText is empty, as the last slot checks.
    void elementById_ignoresLetterCaseAndTakesTheFirst_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("expectedText");
        QTest::newRow("exact") << "AllPostSpon"
                               << "first";
        QTest::newRow("lower case") << "allpostspon"
                                    << "first";
        QTest::newRow("upper case") << "ALLPOSTSPON"
                                    << "first";
        // AllPostSpon0 is only the span's id, so it reaches the span and no other element.
        QTest::newRow("longer id is another id") << "AllPostSpon0"
                                                 << "around";
        // No element has this id; the longer ids must not match it as a prefix.
        QTest::newRow("prefix is no match") << "AllPost"
                                            << "";
        // An empty id must not match the p that has no id at all.
        QTest::newRow("empty") << ""
                               << "";
    }

    void elementById_ignoresLetterCaseAndTakesTheFirst()
    {
        QFETCH(QString, id);
        QFETCH(QString, expectedText);
        HtmlDocument doc;
        // The span comes first, so a prefix or suffix match would find it before the exact id; the
        // two a elements differ only in case, and the second must never be returned.
        doc.setBodyInnerHtml(
            "<span id=\"AllPostSpon0\">around</span><a id=\"AllPostSpon\">first</a>"
            "<a id=\"allPOSTspon\">second</a><p>no id</p>");
        QCOMPARE(doc.elementById(id).innerText(), expectedText);
    }

    // Unlike elementById, elementsWithExactId compares case and returns every match in document
    // order, leaving out the Earn field.
    void elementsWithExactId_areInDocumentOrderAndCaseSensitive()
    {
        HtmlDocument doc;
        doc.setBodyInnerHtml(
            "<input id=\"earn\" value=\"1\"><input id=\"Earn\" value=\"x\"><input id=\"earn\" value=\"2\">");
        const QList<HtmlElement> found = doc.elementsWithExactId("earn");
        QCOMPARE(found.size(), 2);
        QCOMPARE(found.at(0).value(), QString("1"));
        QCOMPARE(found.at(1).value(), QString("2"));
    }

    void all_isDocumentOrderAndElementAtFollowsIt()
    {
        HtmlDocument doc;
        // Nested table cells and an empty br must appear depth-first in start-tag order, each at
        // the index elementAt gives.
        doc.setBodyInnerHtml("<table><tr><td><a>x</a></td></tr></table><p>t<br>u</p>");
        const QStringList expected{"html", "head", "body", "table", "tr", "td", "a", "p", "br"};
        QCOMPARE(tagsOf(doc), expected);
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(doc.elementAt(i).tagName(), expected.at(i));
        // One past the end and -1 both give a null handle rather than failing.
        QVERIFY(doc.elementAt(static_cast<int>(expected.size())).isNull());
        QVERIFY(doc.elementAt(-1).isNull());
    }

    // A list without a chosen option shows, and so reads as, its first option.
    void list_withoutChosenOption_readsAsItsFirst_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("value");
        QTest::newRow("values") << "<option value=\"1\">one</option><option value=\"2\">two</option>"
                                << "1";
        // Without a value attribute an option reads as its text, trimmed and with its inner run of
        // spaces cut to one.
        QTest::newRow("texts") << "<option> первый  вариант </option><option>второй</option>"
                               << "первый вариант";
        // Options inside an optgroup still count as the list's options.
        QTest::newRow("in a group") << "<optgroup label=\"g\"><option>a</option><option>b</option></optgroup>"
                                    << "a";
        // A selected option later in the list wins over the first.
        QTest::newRow("chosen later") << "<option>a</option><option selected>b</option>"
                                      << "b";
        // A list with no options reads as empty.
        QTest::newRow("no options") << ""
                                    << "";
    }

    void list_withoutChosenOption_readsAsItsFirst()
    {
        QFETCH(QString, list);
        QFETCH(QString, value);
        HtmlDocument doc;
        doc.setBodyInnerHtml("<select id=\"s\">" + list + "</select>");
        QCOMPARE(doc.elementById("s").value(), value);
    }

    // value() reads an input's value attribute, a textarea's text and a list's chosen option;
    // setValue writes each back in the same form.
    void values_readAndWriteTheFieldsContent()
    {
        HtmlDocument doc;
        doc.setBodyInnerHtml(
            "<input id=\"a\" value=\"start\"><input id=\"b\"><textarea id=\"c\">old</textarea>"
            "<select id=\"d\"><option value=\"1\">one</option><option selected>два</option></select>");
        QCOMPARE(doc.elementById("a").value(), QString("start"));
        QCOMPARE(doc.elementById("b").value(), QString());
        QCOMPARE(doc.elementById("c").value(), QString("old"));
        // The chosen option has no value attribute, so its text is the list's value.
        QCOMPARE(doc.elementById("d").value(), QString("два"));

        const QList<HtmlElement> before = doc.all();
        // Spaces around an input value are kept, unlike the trimming of option text.
        doc.elementById("a").setValue("  новое  ");
        doc.elementById("b").setValue("x");
        doc.elementById("c").setValue("новый текст");
        // The value 1 must choose the first option by its value attribute and take the selected
        // mark from the second.
        doc.elementById("d").setValue("1");
        QCOMPARE(doc.elementById("a").value(), QString("  новое  "));
        QCOMPARE(doc.elementById("b").value(), QString("x"));
        QCOMPARE(doc.elementById("c").value(), QString("новый текст"));
        QCOMPARE(doc.elementById("d").value(), QString("1"));
        QCOMPARE(doc.all(), before); // handles survive value changes
    }

    // A value full of quotes, tags and an entity goes into an input attribute and into textarea
    // text, is serialised with toHtml and parsed into a new document; both fields must read it
    // back exactly.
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
        // Only the two fields exist after reparsing: none of the markup inside the value became an
        // element.
        QCOMPARE(tagsOf(copy), (QStringList{"html", "head", "body", "input", "textarea"}));
    }

    // Attribute names match in any letter case for has, get, set and remove.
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
        // Removing an attribute leaves the element itself in place.
        QVERIFY(!link.isNull());
    }

    // clear builds a fresh html, head and body and changes the generation; every old handle, the
    // body's included, turns null.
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
        // The new body handle must not compare equal to the old one, now null.
        QVERIFY(doc.body() != oldBody);
    }

    // setDocument parses a whole page: head content stays in the head, body attributes stay on the
    // body, and the generation changes.
    void setDocument_keepsHeadAndBodyApart()
    {
        HtmlDocument doc;
        const quint64 generation = doc.generation();
        doc.setDocument(
            "<html><head><title>Сайт</title></head><body bgcolor=\"#102030\"><h1 id=\"h\">Я</h1></body></html>");
        QVERIFY(doc.generation() != generation);
        QCOMPARE(doc.head().innerHtml(), QString("<title>Сайт</title>"));
        QCOMPARE(doc.body().attribute("bgcolor"), QString("#102030"));
        QCOMPARE(doc.elementById("h").innerText(), QString("Я"));
    }

    // Input without html, head or body tags must still produce all three.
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

    // Serialising and reparsing must keep non-ASCII text literal and give the same body markup and
    // element order.
    void toHtml_roundTripsCyrillicAndStructure()
    {
        HtmlDocument doc;
        doc.setBodyInnerHtml("<h1>Проект «Ларитон»</h1><p class=\"x\">Ёж &amp; ёлка<br>дальше</p>");
        const QString html = doc.toHtml();
        // The text must appear as it is in toHtml, and on failure the whole output is printed.
        QVERIFY2(html.contains("Проект «Ларитон»"), qPrintable(html));
        HtmlDocument copy;
        copy.setDocument(html);
        QCOMPARE(copy.bodyInnerHtml(), doc.bodyInnerHtml());
        QCOMPARE(tagsOf(copy), tagsOf(doc));
    }

    // setInnerText puts its argument in as one text node: the old children go, their handles turn
    // null, and angle brackets come out escaped in innerHtml.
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

    // Each row is an edit on kObservedPage and the changes the observer must hear, in order.
    // Positions are elementAt indexes from that page's comment.
    void changes_areToldWithThePositionOfTheirElement_data()
    {
        QTest::addColumn<std::function<void(HtmlDocument &)>>("edit");
        QTest::addColumn<Changes>("expected");
        using Edit = std::function<void(HtmlDocument &)>;
        // Attribute names are told in lower case, whatever case the caller used.
        QTest::newRow("attribute set, name in lower case")
            << Edit([](HtmlDocument &d) { d.elementById("p").setAttribute("bgColor", "#FF0000"); })
            << Changes{change(Kind::Attribute, 4, "bgcolor", "#FF0000")};
        QTest::newRow("attribute removed") << Edit([](HtmlDocument &d) { d.elementById("p").removeAttribute("CLASS"); })
                                           << Changes{change(Kind::AttributeRemoved, 4, "class", {})};
        // Edits that change nothing report nothing, here and in the rows that follow.
        QTest::newRow("missing attribute removed: nothing to tell")
            << Edit([](HtmlDocument &d) { d.elementById("p").removeAttribute("title"); }) << Changes{};
        QTest::newRow("same attribute value again: nothing to tell")
            << Edit([](HtmlDocument &d) { d.elementById("p").setAttribute("class", "c"); }) << Changes{};
        // Replacing the p's content drops its b, so removedElements is 1, and the value is the
        // text as given, not escaped.
        QTest::newRow("text over an element inside: it goes, and so is told")
            << Edit([](HtmlDocument &d) { d.elementById("p").setInnerText("<i>x</i>"); })
            << Changes{change(Kind::Text, 4, {}, "<i>x</i>", 1)};
        // The textarea already holds x, so setting x again is no change.
        QTest::newRow("same plain text again: nothing to tell")
            << Edit([](HtmlDocument &d) { d.elementById("t").setInnerText("x"); }) << Changes{};
        // The title is reached by its position 2, since it has no id.
        QTest::newRow("title text") << Edit([](HtmlDocument &d) { d.elementAt(2).setInnerText("Новый"); })
                                    << Changes{change(Kind::Text, 2, {}, "Новый")};
        // An input's setValue is told as a change of its value attribute.
        QTest::newRow("field value is its value attribute")
            << Edit([](HtmlDocument &d) { d.elementById("f").setValue("w"); })
            << Changes{change(Kind::Attribute, 6, "value", "w")};
        // A textarea's setValue is told as a text change.
        QTest::newRow("text area value is its text") << Edit([](HtmlDocument &d) { d.elementById("t").setValue("y"); })
                                                     << Changes{change(Kind::Text, 7, {}, "y")};
        // Choosing option 2 is told as two changes: the selected mark leaves position 9 first,
        // then is set on position 10 with the value selected.
        QTest::newRow("list value moves the selected mark")
            << Edit([](HtmlDocument &d) { d.elementById("s").setValue("2"); })
            << Changes{change(Kind::AttributeRemoved, 9, "selected", {}),
                       change(Kind::Attribute, 10, "selected", "selected")};
        // Markup put into an element is told as a Structure change at that element, with no name
        // or value.
        QTest::newRow("markup into an element")
            << Edit([](HtmlDocument &d) { d.elementById("p").setInnerHtml("<b>c</b>"); })
            << Changes{change(Kind::Structure, 4, {}, {})};
        // A body replacement is a Structure change at the body's position 3.
        QTest::newRow("markup into the body") << Edit([](HtmlDocument &d) { d.setBodyInnerHtml("<p>c</p>"); })
                                              << Changes{change(Kind::Structure, 3, {}, {})};
        // A whole-document replacement, and clear below, are told at position -1, since no element
        // holds the change.
        QTest::newRow("whole document") << Edit([](HtmlDocument &d) { d.setDocument("<p>c</p>"); })
                                        << Changes{change(Kind::Structure, -1, {}, {})};
        QTest::newRow("emptied") << Edit([](HtmlDocument &d) { d.clear(); })
                                 << Changes{change(Kind::Structure, -1, {}, {})};
    }

    void changes_areToldWithThePositionOfTheirElement()
    {
        QFETCH(std::function<void(HtmlDocument &)>, edit);
        QFETCH(Changes, expected);
        HtmlDocument doc;
        // The page is loaded before the observer is attached, so its loading is not told; the
        // position 9 check guards the layout the rows rely on.
        doc.setDocument(QString::fromUtf8(kObservedPage));
        QCOMPARE(doc.elementAt(9).tagName(), QString("option"));
        Changes told;
        doc.setChangeObserver([&](const HtmlChange &c) { told.append(c); });
        edit(doc);
        // The sizes are compared first, so the loop below never reads past the end of either list.
        QCOMPARE(told.size(), expected.size());
        for (qsizetype i = 0; i < told.size(); ++i) {
            const HtmlChange &t = told.at(i);
            const HtmlChange &e = expected.at(i);
            QCOMPARE(int(t.kind), int(e.kind));
            QCOMPARE(t.position, e.position);
            QCOMPARE(t.name, e.name);
            QCOMPARE(t.value, e.value);
            QCOMPARE(t.removedElements, e.removedElements);
        }
    }

    // The observer runs once the edit is in place: reading the attribute from inside it already
    // sees the new value.
    void changes_areToldAfterTheyAreMade()
    {
        HtmlDocument doc;
        doc.setDocument(QString::fromUtf8(kObservedPage));
        QString seen;
        doc.setChangeObserver([&](const HtmlChange &) { seen = doc.elementById("p").attribute("title"); });
        doc.elementById("p").setAttribute("title", "новое");
        QCOMPARE(seen, QString("новое"));
    }

    // toHtmlWithPositions writes each element's elementAt index into the named attribute of the
    // output, html element included. Reparsing gives the same number of elements, each carrying
    // its index, while doc's own markup and attributes stay as they were.
    void toHtmlWithPositions_marksEveryElementButNotTheDocument()
    {
        HtmlDocument doc;
        doc.setDocument(QString::fromUtf8(kObservedPage));
        const QString before = doc.toHtml();
        HtmlDocument marked;
        marked.setDocument(doc.toHtmlWithPositions("data-ref"));
        const QList<HtmlElement> elements = marked.all();
        QCOMPARE(elements.size(), doc.all().size());
        for (qsizetype i = 0; i < elements.size(); ++i)
            QCOMPARE(elements.at(i).attribute("data-ref"), QString::number(i));
        QCOMPARE(doc.toHtml(), before);
        QVERIFY(!doc.elementAt(0).hasAttribute("data-ref"));
    }

    // A handle outlives its document: after the document is destroyed the handle is null, setValue
    // on it does nothing, and reads give empty text.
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
#include "tst_html_document.moc"
