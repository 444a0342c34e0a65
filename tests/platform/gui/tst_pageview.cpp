/*
 * Drives a PageView over an HtmlDocument through a live web view and checks both what it shows and
 * what its signals report. For each test function, init builds a fresh document holding kPage and
 * an exposed view, and cleanup deletes both. The helper show() asks the view to display the
 * document, with or without click routing, and waits for documentShown. Page state is read back
 * with evaluate(), and clicks and typing go through the driver helpers. QSignalSpy counts
 * elementClicked and externalLinkRequested. Routed mode is expected to report element ids and
 * cancel navigation, while unrouted mode is expected to send web links outward and report no
 * clicks.
 */
#include "HtmlDocument.h"
#include "PageView.h"
#include "PageViewDriver.h"
#include "WebEngineTestMain.h"

#include <QSignalSpy>
#include <QWebEngineView>

using namespace PageViewDriver;

namespace {

// Test page with one element for each click case: a web link, a link with target _blank, a
// relative link, an id-less italic inside the bold plain-target, a sized span with no id, a button
// whose caption is its own element, a text field, two inputs sharing the id twin, and a script
// that would change the title if page scripts ran.
const char kPage[] =
    "<p id=\"top\">Страница</p>"
    "<a id=\"go\" href=\"http://example.invalid/away\">наружу</a><br>"
    "<a id=\"blank\" target=\"_blank\" href=\"https://example.invalid/new\">в новом окне</a><br>"
    "<a id=\"inside\" href=\"other.htm\">внутри</a><br>"
    "<span>без id <b id=\"plain-target\"><i>курсив</i></b></span><br>"
    "<span class=\"noid\" style=\"display:inline-block;width:80px;height:20px\"></span><br>"
    "<button id=\"start\"><b id=\"caption\">ПЕРЕПРОГРАММИРОВАТЬ!</b></button><br>"
    "<input id=\"field\" size=\"30\"><input id=\"twin\" size=\"10\"><input id=\"twin\" size=\"10\">"
    "<script>document.title = 'page script ran';</script>";

} // namespace

class PageViewTest final : public QObject {
    Q_OBJECT

private:
    // Both objects are recreated by init and deleted by cleanup for each test function.
    HtmlDocument *doc = nullptr;
    PageView *view = nullptr;

    // Shows the current document and blocks for up to 30 s until documentShown arrives. The spy
    // exists before showDocument is called, so a signal emitted during that call is still caught.
    void show(bool routeClicks)
    {
        QSignalSpy shown(view, &PageView::documentShown);
        view->showDocument(routeClicks);
        QVERIFY(shown.wait(30000));
        QVERIFY(view->isDocumentShown());
    }

    // The web view inside the PageView, which the driver functions act on.
    QWebEngineView *web() const { return view->webView(); }

private slots:
    // Runs before each test function. It waits until the window is exposed so that later mouse and
    // key events reach it.
    void init()
    {
        doc = new HtmlDocument;
        doc->setBodyInnerHtml(QString::fromUtf8(kPage));
        // The view is handed the document itself, which is why cleanup deletes the view before the
        // document.
        view = new PageView(*doc);
        view->resize(700, 400);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
    }

    void cleanup()
    {
        delete view;
        delete doc;
    }

    // The shown page must mirror the document, including a field value set in the document before
    // showing. The title must differ from the one the inline script would set.
    void showsWhatTheDocumentHolds_andRunsNoPageScript()
    {
        doc->elementById("field").setValue("из документа");
        show(false);
        QCOMPARE(evaluate(web(), "document.getElementById('top').textContent").toString(), QString("Страница"));
        QCOMPARE(evaluate(web(), "document.getElementById('field').value").toString(), QString("из документа"));
        QVERIFY(evaluate(web(), "document.title").toString() != QLatin1String("page script ran"));

        // Replacing the body and showing again must replace the page: the new element is there,
        // and evaluate returns null for the old 'top'.
        doc->setBodyInnerHtml("<p id=\"second\">Вторая</p>");
        show(false);
        QCOMPARE(evaluate(web(), "document.getElementById('second').textContent").toString(), QString("Вторая"));
        QCOMPARE(evaluate(web(), "document.getElementById('top')").isNull(), true);
    }

    // With routing on, a click on the web link must come back as one elementClicked carrying 'go'.
    // The address must stay the same, and no external link may be requested.
    void routedClick_reportsTheIdAndCancelsTheLink()
    {
        show(true);
        // Recorded before the click, so any navigation would show up as a changed address.
        const QString address = currentAddress(web());
        QSignalSpy clicked(view, &PageView::elementClicked);
        QSignalSpy external(view, &PageView::externalLinkRequested);

        QVERIFY(clickElement(web(), "go"));
        QTRY_COMPARE_WITH_TIMEOUT(clicked.size(), 1, 20000);
        QCOMPARE(clicked.at(0).at(0).toString(), QString("go"));
        QCOMPARE(currentAddress(web()), address);
        QCOMPARE(external.size(), 0);
    }

    // Each row names the element clicked and the id the view must report. A click on the caption
    // counts as a click on the button 'start'. A click at plain-target lands on its id-less italic
    // child and reports an empty id, so no enclosing id is borrowed. Both links report their own
    // ids, even though one would open a window and the other is relative.
    void routedClick_reportsTheSourceElement_data()
    {
        QTest::addColumn<QString>("clickOn");
        QTest::addColumn<QString>("reported");
        QTest::newRow("caption of a button is the button") << "caption" << "start";
        QTest::newRow("element without id inside one with id: the inner one") << "plain-target" << "";
        QTest::newRow("link that would open a window") << "blank" << "blank";
        QTest::newRow("link inside the program") << "inside" << "inside";
    }

    // Runs the single-link checks for each row: exactly one report with the expected id, no
    // navigation and no external request.
    void routedClick_reportsTheSourceElement()
    {
        QFETCH(QString, clickOn);
        QFETCH(QString, reported);
        show(true);
        const QString address = currentAddress(web());
        QSignalSpy clicked(view, &PageView::elementClicked);
        QSignalSpy external(view, &PageView::externalLinkRequested);
        QVERIFY(clickElement(web(), clickOn));
        QTRY_COMPARE_WITH_TIMEOUT(clicked.size(), 1, 20000);
        QCOMPARE(clicked.at(0).at(0).toString(), reported);
        QCOMPARE(currentAddress(web()), address);
        QCOMPARE(external.size(), 0);
    }

    // An element without an id must still produce a report, with an empty string. The span has no
    // id to name, so its centre is measured by script and clicked with a raw mouse event.
    void clickOnElementWithoutId_reportsAnEmptyId()
    {
        show(true);
        QSignalSpy clicked(view, &PageView::elementClicked);
        // getBoundingClientRect gives viewport coordinates. For the 80x20 box the centre is
        // left+40, top+10, and it is rounded to whole pixels below.
        const QVariantList xy = evaluate(web(), "(function(){var r=document.querySelector('.noid').getBoundingClientRect();"
                                                 "return [r.left + r.width/2, r.top + r.height/2];})()").toList();
        QCOMPARE(xy.size(), 2);
        QTest::mouseClick(inputTarget(web()), Qt::LeftButton, Qt::NoModifier,
                          QPoint(qRound(xy[0].toDouble()), qRound(xy[1].toDouble())));
        QTRY_COMPARE_WITH_TIMEOUT(clicked.size(), 1, 20000);
        QCOMPARE(clicked.at(0).at(0).toString(), QString());
    }

    // With routing off, the http link and the https target=_blank link both leave as
    // externalLinkRequested, with their full addresses and in click order. The relative link
    // neither navigates nor asks to go outside, and nothing is reported as clicked.
    void unroutedClick_reportsNothingAndWebLinksGoOutside()
    {
        show(false);
        const QString address = currentAddress(web());
        QSignalSpy clicked(view, &PageView::elementClicked);
        QSignalSpy external(view, &PageView::externalLinkRequested);

        QVERIFY(clickElement(web(), "go"));
        QTRY_COMPARE_WITH_TIMEOUT(external.size(), 1, 20000);
        QCOMPARE(external.at(0).at(0).toUrl(), QUrl("http://example.invalid/away"));

        QVERIFY(clickElement(web(), "blank"));
        QTRY_COMPARE_WITH_TIMEOUT(external.size(), 2, 20000);
        QCOMPARE(external.at(1).at(0).toUrl(), QUrl("https://example.invalid/new"));

        QVERIFY(clickElement(web(), "inside"));
        QCOMPARE(currentAddress(web()), address);
        QCOMPARE(external.size(), 2);
        QCOMPARE(clicked.size(), 0);
    }

    // Typing into the field is itself a routed click, so it gives the first report. The field's
    // value must already be in the document when the button's click is reported.
    void typedValues_reachTheDocumentBeforeTheClickThatFollows()
    {
        show(true);
        QString valueWhenClicked;
        // Runs for every report and overwrites the captured value, so what is left at the end is
        // the value read while the 'start' click was being delivered.
        connect(view, &PageView::elementClicked, this, [&](const QString &) {
            valueWhenClicked = doc->elementById("field").value();
        });
        QSignalSpy clicked(view, &PageView::elementClicked);

        QVERIFY(typeInto(web(), "field", "site.example/abc"));
        QVERIFY(clickElement(web(), "start"));
        QTRY_VERIFY_WITH_TIMEOUT(clicked.size() >= 2, 20000); // the field, then the button
        QCOMPARE(clicked.last().at(0).toString(), QString("start"));
        QCOMPARE(valueWhenClicked, QString("site.example/abc"));
        QCOMPARE(doc->elementById("field").value(), QString("site.example/abc"));
    }

    // Two inputs share the id 'twin', and typing into the second one must update the second
    // element in the document. Routing is off, so the click only focuses the field.
    void typedValues_goToTheRightOneOfTwoFieldsWithOneId()
    {
        show(false);
        const QString script = "(function(){var t=document.querySelectorAll('[id=twin]')[1];"
                               "var r=t.getBoundingClientRect();return [r.left + r.width/2, r.top + r.height/2];})()";
        const QVariantList xy = evaluate(web(), script).toList();
        QCOMPARE(xy.size(), 2);
        QTest::mouseClick(inputTarget(web()), Qt::LeftButton, Qt::NoModifier,
                          QPoint(qRound(xy[0].toDouble()), qRound(xy[1].toDouble())));
        QTest::keyClicks(inputTarget(web()), "two");
        // The test relies on elementsWithExactId listing matches in document order, so index 1 is
        // the field that was clicked and index 0 stays empty.
        QTRY_COMPARE_WITH_TIMEOUT(doc->elementsWithExactId("twin").at(1).value(), QString("two"), 20000);
        QCOMPARE(doc->elementsWithExactId("twin").at(0).value(), QString());
    }

    // Several showDocument calls are made without waiting in between, and the document changes
    // between them; the view must settle on the last content. Each round shows 'a' routed, then an
    // empty document, then 'c' unrouted, and expects only 'c' holding the round number.
    void documentsInQuickSuccession_endWithTheLast()
    {
        for (int round = 0; round < 5; ++round) {
            doc->setBodyInnerHtml("<p id=\"a\">1</p>");
            view->showDocument(true);
            doc->clear();
            view->showDocument(false);
            doc->setBodyInnerHtml(QString("<p id=\"c\">%1</p>").arg(round));
            view->showDocument(false);
            QTRY_VERIFY_WITH_TIMEOUT(view->isDocumentShown(), 30000);
            QCOMPARE(evaluate(web(), "document.getElementById('c').textContent").toString(), QString::number(round));
            QVERIFY(evaluate(web(), "document.getElementById('a')").isNull());
        }
        // After the loop, a routed show followed at once by an unrouted one must leave routing
        // off: the link goes outside, and no click is reported.
        QSignalSpy clicked(view, &PageView::elementClicked);
        QSignalSpy external(view, &PageView::externalLinkRequested);
        doc->setBodyInnerHtml(QString::fromUtf8(kPage));
        view->showDocument(true);
        view->showDocument(false);
        QTRY_VERIFY_WITH_TIMEOUT(view->isDocumentShown(), 30000);
        QVERIFY(clickElement(web(), "go"));
        QTRY_COMPARE_WITH_TIMEOUT(external.size(), 1, 20000);
        QCOMPARE(clicked.size(), 0);
    }

    // Showing a new document unrouted after a routed one must drop the earlier routing, even when
    // the content is the same.
    void newDocument_dropsTheRoutingOfTheOldOne()
    {
        show(true);
        doc->clear();
        doc->setBodyInnerHtml(QString::fromUtf8(kPage));
        show(false);
        QSignalSpy clicked(view, &PageView::elementClicked);
        QSignalSpy external(view, &PageView::externalLinkRequested);
        QVERIFY(clickElement(web(), "go"));
        QTRY_COMPARE_WITH_TIMEOUT(external.size(), 1, 20000);
        QCOMPARE(clicked.size(), 0);
    }
};

LARITON_WEBENGINE_TEST_MAIN(PageViewTest)
#include "tst_pageview.moc"
