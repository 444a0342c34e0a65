/*
 * Checks ShownPageEdits by feeding it every HtmlChange of a document through the observer set in
 * init. Before pageServed, edits go with the page and nothing is queued; after it, each edit is
 * queued under a reference, the element's position when the page was served, which holds even as
 * elements before it are removed. A markup change stops the following until the next pageServed,
 * and pageRequested drops what was queued.
 */
#include "HtmlDocument.h"
#include "ShownPageEdits.h"

#include <QtTest>

namespace {

using Kind = HtmlChange::Kind;
using Edit = ShownPageEdits::Edit;

// Positions: 0 html, 1 head, 2 body, 3 p#a, 4 b, 5 i, 6 p#c.
const char kPage[] = "<p id=\"a\">x<b>y<i>z</i></b></p><p id=\"c\">w</p>";

} // namespace

class ShownPageEditsTest final : public QObject {
    Q_OBJECT

private:
    // Shared by all slots: init reloads the page and resets edits before each one.
    HtmlDocument doc;
    ShownPageEdits edits;

private slots:
    void init()
    {
        doc.setDocument(QString::fromUtf8(kPage));
        edits = ShownPageEdits();
        // Every change the document tells goes straight into edits.
        doc.setChangeObserver([this](const HtmlChange &change) { edits.take(change); });
    }

    void editsBeforeServing_goWithThePageAndAfterItAreQueuedByReference()
    {
        edits.pageRequested();
        doc.elementById("c").setAttribute("title", "served");
        QVERIFY(!edits.hasQueued());
        // pageServed is given the element count of the page as served.
        edits.pageServed(int(doc.all().size()));
        doc.elementById("c").setAttribute("title", "in place");
        doc.elementById("a").removeAttribute("id");
        QCOMPARE(edits.takeQueued(),
                 (QList<Edit>{{6, Kind::Attribute, "title", "in place"}, {3, Kind::AttributeRemoved, "id", {}}}));
        QVERIFY(!edits.hasQueued());
        QVERIFY(edits.isFollowing());
    }

    void textOverElements_keepsTheLaterReferences()
    {
        edits.pageServed(int(doc.all().size()));
        doc.elementById("a").setInnerText("plain");   // b and i go
        doc.elementById("c").setInnerText("still c"); // now at position 4, still reference 6
        doc.elementAt(4).setAttribute("class", "k");
        // c is reached by its new position 4 but keeps its reference 6.
        QCOMPARE(edits.takeQueued(), (QList<Edit>{{3, Kind::Text, {}, "plain"},
                                                  {6, Kind::Text, {}, "still c"},
                                                  {6, Kind::Attribute, "class", "k"}}));
    }

    // The element whose content went keeps its own reference: its next edits reach it,
    // not the element that followed its old content.
    void textOverElements_keepsTheElementsOwnReference()
    {
        edits.pageServed(int(doc.all().size()));
        HtmlElement a = doc.elementById("a");
        a.setInnerText("plain"); // b and i go
        a.setAttribute("class", "k");
        a.setInnerText("again");
        doc.elementById("c").setAttribute("lang", "ru");
        QCOMPARE(edits.takeQueued(), (QList<Edit>{{3, Kind::Text, {}, "plain"},
                                                  {3, Kind::Attribute, "class", "k"},
                                                  {3, Kind::Text, {}, "again"},
                                                  {6, Kind::Attribute, "lang", "ru"}}));
    }

    void markup_putsThePageOutOfDateUntilServedAgain()
    {
        edits.pageServed(int(doc.all().size()));
        doc.elementById("c").setInnerText("queued");
        // Markup stops the following: queued edits are dropped and later ones wait for the next
        // served page.
        doc.elementById("a").setInnerHtml("<u>new</u>");
        QVERIFY(!edits.isFollowing());
        QVERIFY(!edits.hasQueued());
        doc.elementById("c").setInnerText("goes with the next page");
        QVERIFY(!edits.hasQueued());

        edits.pageServed(int(doc.all().size()));
        doc.elementById("c").setAttribute("lang", "ru");
        // After serving again c is counted anew: html 0, head 1, body 2, a 3, u 4, c 5.
        QCOMPARE(edits.takeQueued(), (QList<Edit>{{5, Kind::Attribute, "lang", "ru"}}));
    }

    void newRequest_dropsWhatTheOldPageWasToGet()
    {
        edits.pageServed(int(doc.all().size()));
        doc.elementById("c").setInnerText("old page");
        // A new request drops the queued text edit for the old page.
        edits.pageRequested();
        QVERIFY(!edits.hasQueued());
        doc.setDocument(QString::fromUtf8(kPage));
        doc.elementById("c").setInnerText("in the new page already");
        // Until the new page is served, even an edit after reloading is not queued.
        QVERIFY(!edits.hasQueued());
    }
};

// Runs the slots without a GUI application object.
QTEST_GUILESS_MAIN(ShownPageEditsTest)
#include "tst_shown_page_edits.moc"
