/*
 * Drives a real PageView through the PageViewDriver helpers. It checks that the view shows the
 * HtmlDocument it holds, runs no script from the page and, under a ClickRouting, reports clicked
 * element ids instead of following links. Unrouted web links go out through externalLinkRequested.
 * Edits to the document must reach the shown page without a new load and keep its scroll place; a
 * rebuilt document keeps the place only when setKeepsScrollPosition asks for it. The fixture
 * builds a 700x400 view holding kPage before each test and deletes it afterwards, and show() waits
 * for documentShown. Further tests cover focus, a hidden view, documents in quick succession and a
 * profile shared by two views.
 */
#include "HtmlDocument.h"
#include "PageView.h"
#include "PageViewDriver.h"
#include "PageWebPage.h"
#include "WebEngineTestMain.h"
#include "Wait.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

#include <memory>

using namespace PageViewDriver;

namespace {

// Each id serves a test: go leads outside, blank opens a window of its own, and inside is a
// relative link. plain-target sits inside a span without an id, and the noid span is a sized box
// to click by position. The button's caption carries an id of its own, and two inputs share the id
// twin. The script sets a title that must never appear.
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

// Long enough to scroll, with a paragraph to edit at its top.
const char kLongPage[] =
    "<p id=\"top\">Начало</p><div style=\"height:3000px\">длинная страница</div><p id=\"end\">Конец</p>";

} // namespace

class PageViewTest final : public QObject {
    Q_OBJECT

private:
    // Points into the current view's document, so it is valid only while that view lives; init
    // sets it again for each test.
    HtmlDocument *doc = nullptr;
    PageView *view = nullptr;

    void show(const ClickRouting &routing)
    {
        // The spy exists before showDocument, so a documentShown signal emitted early is still
        // counted by wait.
        QSignalSpy shown(view, &PageView::documentShown);
        view->showDocument(routing);
        QVERIFY(shown.wait(30000));
        QVERIFY(view->isDocumentShown());
    }

    QWebEngineView *web() const { return view->webView(); }

    QString textOf(const QString &id) const
    {
        // The id is inserted into the script between single quotes, so it must not contain a
        // quote.
        return evaluate(web(), QStringLiteral("document.getElementById('%1').textContent").arg(id)).toString();
    }

    int scrollTop() const { return evaluate(web(), "window.scrollY").toInt(); }

    void scrollTo(int y)
    {
        evaluate(web(), QStringLiteral("window.scrollTo(0, %1)").arg(y));
        // Waits until the web engine itself reports the place, rounded to whole pixels, so later
        // checks start from it.
        WAIT_COMPARE(qRound(web()->page()->scrollPosition().y()), y, 20000);
    }

private slots:
    void init()
    {
        // Runs before each test. The view is shown and exposed, so the web engine lays the page
        // out and clicks land on it.
        view = new PageView;
        doc = &view->document();
        doc->setBodyInnerHtml(QString::fromUtf8(kPage));
        view->resize(700, 400);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
    }

    // Deleting a null pointer does nothing, which matters after
    // viewsShareOneProfile_eachWithItsOwnPage has already deleted the view.
    void cleanup() { delete view; }

    void showsWhatTheDocumentHolds_andRunsNoPageScript()
    {
        // A value set in the document before showing must appear in the shown field.
        doc->elementById("field").setValue("из документа");
        show(ClickRouting::none());
        QCOMPARE(evaluate(web(), "document.getElementById('top').textContent").toString(), QString("Страница"));
        QCOMPARE(evaluate(web(), "document.getElementById('field').value").toString(), QString("из документа"));
        // If the page's own script had run, the title would be its marker.
        QVERIFY(evaluate(web(), "document.title").toString() != QLatin1String("page script ran"));

        doc->setBodyInnerHtml("<p id=\"second\">Вторая</p>");
        show(ClickRouting::none());
        QCOMPARE(evaluate(web(), "document.getElementById('second').textContent").toString(), QString("Вторая"));
        // The second showing replaces the first page wholly: its element is gone.
        QCOMPARE(evaluate(web(), "document.getElementById('top')").isNull(), true);
    }

    void routedClick_reportsTheIdAndCancelsTheLink()
    {
        show(ClickRouting::all());
        const QString address = currentAddress(web());
        QSignalSpy clicked(view, &PageView::elementClicked);
        QSignalSpy external(view, &PageView::externalLinkRequested);

        QVERIFY(clickElement(web(), "go"));
        WAIT_COMPARE(clicked.size(), 1, 20000);
        QCOMPARE(clicked.at(0).at(0).toString(), QString("go"));
        // An unchanged address shows that the link was not followed.
        QCOMPARE(currentAddress(web()), address);
        QCOMPARE(external.size(), 0);
    }

    void routedClick_reportsTheSourceElement_data()
    {
        QTest::addColumn<QString>("clickOn");
        QTest::addColumn<QString>("reported");
        // A click on the button's caption reports the button.
        QTest::newRow("caption of a button is the button") << "caption"
                                                           << "start";
        // clickElement on plain-target reports an empty id, unlike the button's caption, which
        // reports its ancestor.
        QTest::newRow("element without id inside one with id: the inner one") << "plain-target"
                                                                              << "";
        // With everything routed, a link with target _blank is reported like any other and opens
        // no window.
        QTest::newRow("link that would open a window") << "blank"
                                                       << "blank";
        QTest::newRow("link inside the program") << "inside"
                                                 << "inside";
    }

    void routedClick_reportsTheSourceElement()
    {
        QFETCH(QString, clickOn);
        QFETCH(QString, reported);
        show(ClickRouting::all());
        const QString address = currentAddress(web());
        QSignalSpy clicked(view, &PageView::elementClicked);
        QSignalSpy external(view, &PageView::externalLinkRequested);
        QVERIFY(clickElement(web(), clickOn));
        WAIT_COMPARE(clicked.size(), 1, 20000);
        QCOMPARE(clicked.at(0).at(0).toString(), reported);
        QCOMPARE(currentAddress(web()), address);
        QCOMPARE(external.size(), 0);
    }

    void clickOnElementWithoutId_reportsAnEmptyId()
    {
        show(ClickRouting::all());
        QSignalSpy clicked(view, &PageView::elementClicked);
        const QVariantList xy = evaluate(web(),
                                         "(function(){var r=document.querySelector('.noid').getBoundingClientRect();"
                                         "return [r.left + r.width/2, r.top + r.height/2];})()")
                                    .toList();
        QCOMPARE(xy.size(), 2);
        // Clicks at the box's centre, which evaluate computed in page coordinates; the element has
        // no id, so the reported id is empty.
        QTest::mouseClick(inputTarget(web()), Qt::LeftButton, Qt::NoModifier,
                          QPoint(qRound(xy[0].toDouble()), qRound(xy[1].toDouble())));
        WAIT_COMPARE(clicked.size(), 1, 20000);
        QCOMPARE(clicked.at(0).at(0).toString(), QString());
    }

    void unroutedClick_reportsNothingAndWebLinksGoOutside()
    {
        show(ClickRouting::none());
        const QString address = currentAddress(web());
        QSignalSpy clicked(view, &PageView::elementClicked);
        QSignalSpy external(view, &PageView::externalLinkRequested);

        QVERIFY(clickElement(web(), "go"));
        WAIT_COMPARE(external.size(), 1, 20000);
        // Unrouted, a web link is handed out with its full URL, and a _blank link likewise.
        QCOMPARE(external.at(0).at(0).toUrl(), QUrl("http://example.invalid/away"));

        QVERIFY(clickElement(web(), "blank"));
        WAIT_COMPARE(external.size(), 2, 20000);
        QCOMPARE(external.at(1).at(0).toUrl(), QUrl("https://example.invalid/new"));

        // A relative link inside the program is neither followed nor handed out.
        QVERIFY(clickElement(web(), "inside"));
        QCOMPARE(currentAddress(web()), address);
        QCOMPARE(external.size(), 2);
        QCOMPARE(clicked.size(), 0);
    }

    // With some ids routed, a click on one of them is the program's alone; every other
    // link does what it does without routing.
    void routedIds_theirClicksAreReported_otherLinksGoOutside_data()
    {
        QTest::addColumn<QStringList>("routed");
        QTest::addColumn<QString>("clickOn");
        QTest::addColumn<QString>("reported"); // null: nothing reported
        QTest::addColumn<QUrl>("outside");     // empty: nothing opened outside
        const QStringList routed{"go", "start"};
        QTest::newRow("routed link: reported, not followed") << routed << "go"
                                                             << "go" << QUrl();
        QTest::newRow("caption of a routed button: the button") << routed << "caption"
                                                                << "start" << QUrl();
        QTest::newRow("other link with a window of its own: outside")
            << routed << "blank" << QString() << QUrl("https://example.invalid/new");
        QTest::newRow("other web link: outside")
            << QStringList{"start"} << "go" << QString() << QUrl("http://example.invalid/away");
        // Routing compares ids case-sensitively, so Go does not route go.
        QTest::newRow("id differing in letter case only: not routed")
            << QStringList{"Go"} << "go" << QString() << QUrl("http://example.invalid/away");
        QTest::newRow("other link inside the program: stays") << routed << "inside" << QString() << QUrl();
        // plain-target is not among the routed ids, so nothing is reported or opened.
        QTest::newRow("element without id: nothing") << routed << "plain-target" << QString() << QUrl();
    }

    void routedIds_theirClicksAreReported_otherLinksGoOutside()
    {
        QFETCH(QStringList, routed);
        QFETCH(QString, clickOn);
        QFETCH(QString, reported);
        QFETCH(QUrl, outside);
        show(ClickRouting::ids(routed));
        // A list of ids counts as routing clicks.
        QVERIFY(view->routesClicks());
        const QString address = currentAddress(web());
        QSignalSpy clicked(view, &PageView::elementClicked);
        QSignalSpy external(view, &PageView::externalLinkRequested);

        QVERIFY(clickElement(web(), clickOn));
        // The waits happen only where something is expected; the counts below then catch anything
        // extra.
        if (!reported.isNull())
            QVERIFY(QTest::qWaitFor([&] { return !clicked.isEmpty(); }, 20000));
        if (!outside.isEmpty())
            QVERIFY(QTest::qWaitFor([&] { return !external.isEmpty(); }, 20000));
        QCOMPARE(currentAddress(web()), address);
        QCOMPARE(clicked.size(), reported.isNull() ? 0 : 1);
        if (!reported.isNull())
            QCOMPARE(clicked.at(0).at(0).toString(), reported);
        QCOMPARE(external.size(), outside.isEmpty() ? 0 : 1);
        if (!outside.isEmpty())
            QCOMPARE(external.at(0).at(0).toUrl(), outside);
    }

    void typedValues_reachTheDocumentBeforeTheClickThatFollows()
    {
        show(ClickRouting::all());
        QString valueWhenClicked;
        // Reads the document at the moment each click is reported, so it proves the typed value
        // arrived before the button's click.
        connect(view, &PageView::elementClicked, this,
                [&](const QString &) { valueWhenClicked = doc->elementById("field").value(); });
        QSignalSpy clicked(view, &PageView::elementClicked);

        QVERIFY(typeInto(web(), "field", "site.example/abc"));
        QVERIFY(clickElement(web(), "start"));
        // Typing into the field includes clicking it, so at least two clicks come, and the last
        // must be the button.
        WAIT_VERIFY(clicked.size() >= 2, 20000); // the field, then the button
        QCOMPARE(clicked.last().at(0).toString(), QString("start"));
        QCOMPARE(valueWhenClicked, QString("site.example/abc"));
        QCOMPARE(doc->elementById("field").value(), QString("site.example/abc"));
    }

    void typedValues_goToTheRightOneOfTwoFieldsWithOneId()
    {
        show(ClickRouting::none());
        // Takes the second of the two inputs with id twin, by document order.
        const QString script =
            "(function(){var t=document.querySelectorAll('[id=twin]')[1];"
            "var r=t.getBoundingClientRect();return [r.left + r.width/2, r.top + r.height/2];})()";
        const QVariantList xy = evaluate(web(), script).toList();
        QCOMPARE(xy.size(), 2);
        QTest::mouseClick(inputTarget(web()), Qt::LeftButton, Qt::NoModifier,
                          QPoint(qRound(xy[0].toDouble()), qRound(xy[1].toDouble())));
        QTest::keyClicks(inputTarget(web()), "two");
        // elementsWithExactId keeps document order: the second field gets the text and the first
        // stays empty.
        WAIT_COMPARE(doc->elementsWithExactId("twin").at(1).value(), QString("two"), 20000);
        QCOMPARE(doc->elementsWithExactId("twin").at(0).value(), QString());
    }

    void documentsInQuickSuccession_endWithTheLast()
    {
        // Three showDocument calls without waiting in between: only the last document may appear,
        // with no trace of the first.
        for (int round = 0; round < 5; ++round) {
            doc->setBodyInnerHtml("<p id=\"a\">1</p>");
            view->showDocument(ClickRouting::all());
            doc->clear();
            view->showDocument(ClickRouting::none());
            doc->setBodyInnerHtml(QString("<p id=\"c\">%1</p>").arg(round));
            view->showDocument(ClickRouting::none());
            WAIT_VERIFY(view->isDocumentShown(), 30000);
            QCOMPARE(evaluate(web(), "document.getElementById('c').textContent").toString(), QString::number(round));
            QVERIFY(evaluate(web(), "document.getElementById('a')").isNull());
        }
        QSignalSpy clicked(view, &PageView::elementClicked);
        QSignalSpy external(view, &PageView::externalLinkRequested);
        doc->setBodyInnerHtml(QString::fromUtf8(kPage));
        // The last routing wins: with none, go goes outside and no click is reported.
        view->showDocument(ClickRouting::all());
        view->showDocument(ClickRouting::none());
        WAIT_VERIFY(view->isDocumentShown(), 30000);
        QVERIFY(clickElement(web(), "go"));
        WAIT_COMPARE(external.size(), 1, 20000);
        QCOMPARE(clicked.size(), 0);
    }

    void edits_showInThePageWithoutANewLoad()
    {
        show(ClickRouting::all());
        // The marker lives on the window object, so it survives only if the page is never
        // reloaded.
        evaluate(web(), "window.laritonTestMarker = 'same page'");
        QSignalSpy loads(web()->page(), &QWebEnginePage::loadStarted);

        // setInnerText puts markup in as plain characters, so top must end with no child elements.
        doc->elementById("top").setInnerText("<b>не разметка</b> & «текст»");
        doc->elementById("go").setAttribute("title", "подсказка");
        doc->elementById("go").removeAttribute("href");
        doc->elementById("field").setValue("из программы");
        doc->head().setInnerText(QString()); // nothing there: no edit of the page
        // The check below reads lang from documentElement, so elementAt(0) must address the html
        // element.
        doc->elementAt(0).setAttribute("lang", "ru");

        WAIT_COMPARE(textOf("top"), QString("<b>не разметка</b> & «текст»"), 20000);
        QCOMPARE(evaluate(web(), "document.getElementById('top').children.length").toInt(), 0);
        QCOMPARE(evaluate(web(), "document.getElementById('go').title").toString(), QString("подсказка"));
        QVERIFY(!evaluate(web(), "document.getElementById('go').hasAttribute('href')").toBool());
        QCOMPARE(evaluate(web(), "document.getElementById('field').value").toString(), QString("из программы"));
        QCOMPARE(evaluate(web(), "document.documentElement.lang").toString(), QString("ru"));
        QCOMPARE(evaluate(web(), "window.laritonTestMarker").toString(), QString("same page"));
        // No loadStarted shows that every edit was applied to the page in place.
        QCOMPARE(loads.size(), 0);
        QVERIFY(view->isDocumentShown());
    }

    void edits_findTheirElementAfterElementsWentBeforeIt()
    {
        // Replacing a's three children with plain text changes the number of elements before b,
        // yet b's edit must still land on b.
        doc->setBodyInnerHtml("<p id=\"a\">x<b>y</b><i>z</i></p><p id=\"b\">b</p>");
        show(ClickRouting::all());
        doc->elementById("a").setInnerText("только текст");
        doc->elementById("b").setInnerText("второй");
        WAIT_COMPARE(textOf("b"), QString("второй"), 20000);
        QCOMPARE(textOf("a"), QString("только текст"));
        // The element that lost its children is still found by its next edits.
        doc->elementById("a").setAttribute("title", "снова a");
        doc->elementById("a").setInnerText("ещё раз");
        WAIT_COMPARE(textOf("a"), QString("ещё раз"), 20000);
        QCOMPARE(evaluate(web(), "document.getElementById('a').title").toString(), QString("снова a"));
        QCOMPARE(textOf("b"), QString("второй"));
        // b's title stays empty, so the title edit went to a and not to its neighbour.
        QCOMPARE(evaluate(web(), "document.getElementById('b').title").toString(), QString());
    }

    // A view that takes the focus only when clicked: the Tab key and a hidden control
    // pass it by, a click gives it the focus; also after the next page came.
    void focusOnClickOnly_keepsTheFocusOutUntilClicked()
    {
        // Two line edits above a PageView, in one window, to follow where Tab and a click send the
        // focus.
        QWidget window;
        auto *first = new QLineEdit(&window);
        auto *second = new QLineEdit(&window);
        second->move(0, 30);
        auto *inside = new PageView(&window);
        inside->setGeometry(0, 60, 400, 300);
        inside->setFocusOnClickOnly(true);
        window.resize(400, 400);
        // Hidden so that only this window is shown.
        view->hide(); // the fixture's view
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Done twice, because the second page must keep the same focus rules.
        for (int page = 0; page < 2; ++page) {
            inside->document().setBodyInnerHtml(QStringLiteral("<a href=\"x.htm\">ссылка %1</a>").arg(page));
            QSignalSpy shown(inside, &PageView::documentShown);
            inside->showDocument(ClickRouting::all());
            QVERIFY(shown.wait(30000));
            // The web view's focus proxy is the widget that takes the focus, and it must accept
            // focus by click only.
            QWidget *shownPage = inside->webView()->focusProxy();
            QVERIFY(shownPage);
            QCOMPARE(shownPage->focusPolicy(), Qt::ClickFocus);
            first->setFocus();
            // Tab goes from the first edit to the second and back to the first, passing the view
            // by.
            QTest::keyClick(first, Qt::Key_Tab);
            QCOMPARE(window.focusWidget(), second);
            QTest::keyClick(second, Qt::Key_Tab);
            QCOMPARE(window.focusWidget(), first);
            // (300, 200) lies within the view's 400x300 area, so the click must move the focus to
            // a widget inside the view.
            QTest::mouseClick(shownPage, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
            WAIT_VERIFY(inside->isAncestorOf(window.focusWidget()));
        }
    }

    void edits_keepTheScrollPosition()
    {
        doc->setBodyInnerHtml(QString::fromUtf8(kLongPage));
        show(ClickRouting::all());
        // 800 is within the scroll range, because the page's block is 3000 px tall.
        scrollTo(800);
        doc->elementById("top").setInnerText("Изменено");
        doc->elementById("end").setAttribute("title", "конец");
        WAIT_COMPARE(evaluate(web(), "document.getElementById('end').title").toString(), QString("конец"), 20000);
        QCOMPARE(textOf("top"), QString("Изменено"));
        // Edits in place must leave the page where it was scrolled to.
        QCOMPARE(scrollTop(), 800);
    }

    void rebuild_keepsTheScrollPositionWhenAsked_data()
    {
        QTest::addColumn<bool>("keep");
        QTest::addColumn<int>("expectedTop");
        // Kept, a rebuilt preview returns to 800; otherwise the new page starts at its top.
        QTest::newRow("a preview rebuilt: where it was") << true << 800;
        QTest::newRow("another page: at its top") << false << 0;
    }

    void rebuild_keepsTheScrollPositionWhenAsked()
    {
        QFETCH(bool, keep);
        QFETCH(int, expectedTop);
        view->setKeepsScrollPosition(keep);
        doc->setBodyInnerHtml(QString::fromUtf8(kLongPage));
        show(ClickRouting::all());
        scrollTo(800);
        // setDocument replaces the whole document, so the next show rebuilds the page instead of
        // editing it.
        doc->setDocument(QString::fromUtf8(kLongPage).replace("Начало", "Заново"));
        show(ClickRouting::all());
        QCOMPARE(textOf("top"), QString("Заново"));
        WAIT_COMPARE(scrollTop(), expectedTop, 20000);
        if (keep) {
            // Twice in a row, the second before the first is there.
            doc->setDocument(QString::fromUtf8(kLongPage));
            // No wait here, so the next document arrives before this one is shown; the place must
            // still be kept.
            view->showDocument(ClickRouting::all());
            doc->setDocument(QString::fromUtf8(kLongPage).replace("Начало", "Третий"));
            show(ClickRouting::all());
            QCOMPARE(textOf("top"), QString("Третий"));
            WAIT_COMPARE(scrollTop(), expectedTop, 20000);
        }
    }

    void rebuild_keepsThePlaceFromTheFirstFrame_data()
    {
        QTest::addColumn<bool>("atTheEnd");
        QTest::newRow("a place the page reaches early") << false;
        QTest::newRow("its end, reached once it is all read") << true;
    }

    // A rebuilt page long enough that the web engine draws frames while it still reads it:
    // each of them stands at the kept place, not only the page once loaded.
    void rebuild_keepsThePlaceFromTheFirstFrame()
    {
        QFETCH(bool, atTheEnd);
        view->setKeepsScrollPosition(true);
        QString page = QStringLiteral("<p id=\"top\">Начало</p>");
        // 8000 paragraphs make the page large enough that the web engine draws frames while it is
        // still reading it.
        for (int line = 0; line < 8000; ++line)
            page += QStringLiteral("<p>строка %1 длинной страницы, которую читают не за один раз</p>").arg(line);
        doc->setBodyInnerHtml(page);
        show(ClickRouting::all());
        // At the end, the place is the largest scroll offset: scrollHeight minus innerHeight.
        const int place =
            atTheEnd ? evaluate(web(), "document.documentElement.scrollHeight - window.innerHeight").toInt() : 800;
        scrollTo(place);

        // Notes where the next page stands in each frame whose layout changed its size, after
        // that layout, as the frame is painted; the program's own script, put in first, has
        // its turn in each frame before this one.
        QWebEngineScript recorder;
        // The ResizeObserver records readyState and the scroll offsets whenever the document
        // element changes size. The MutationObserver waits for that element to exist, because at
        // document creation it may not yet be there.
        recorder.setSourceCode(
            QStringLiteral("(function () { var frames = window.framesSeen = [];"
                           " var sized = new ResizeObserver(function () {"
                           " frames.push([document.readyState, window.scrollX, window.scrollY]); });"
                           " new MutationObserver(function (records, watch) { if (document.documentElement) {"
                           " watch.disconnect(); sized.observe(document.documentElement); } })"
                           ".observe(document, { childList: true }); })()"));
        // Run at document creation in the application world, so the recorder starts before the
        // page's content and apart from the page's own scripts.
        recorder.setInjectionPoint(QWebEngineScript::DocumentCreation);
        recorder.setWorldId(QWebEngineScript::ApplicationWorld);
        web()->page()->scripts().insert(recorder);

        // The same HTML with one word changed, so the rebuilt page is just as long as the old one.
        doc->setDocument(doc->toHtml().replace(QStringLiteral("Начало"), QStringLiteral("Заново")));
        show(ClickRouting::all());
        QCOMPARE(textOf("top"), QString("Заново"));
        WAIT_COMPARE(scrollTop(), place, 20000);
        const QVariantList frames = evaluate(web(), "window.framesSeen").toList();
        int whileRead = 0;
        for (const QVariant &frame : frames) {
            const QVariantList fields = frame.toList();
            QCOMPARE(fields.size(), 3);
            // Counts frames drawn while the document was still loading.
            whileRead += fields.at(0).toString() == QLatin1String("loading") ? 1 : 0;
            // Every recorded frame must stand at the kept place, with no horizontal scroll.
            QCOMPARE(QPoint(fields.at(1).toInt(), fields.at(2).toInt()), QPoint(0, place));
        }
        // Otherwise the page came in one piece and the frames prove nothing.
        QVERIFY2(whileRead > 0, "no frame was drawn while the page was read");
    }

    // Edits at every stage of a new load, the last of each must be in the page shown.
    void editsDuringALoad_areInThePageShown()
    {
        show(ClickRouting::all());
        int edits = 0;
        // Each edit bumps the counter and writes it into top and into go's title, so the last
        // edit's number is what the page must show.
        auto edit = [&] {
            ++edits;
            doc->elementById("top").setInnerText(QString::number(edits));
            doc->elementById("go").setAttribute("title", QString::number(edits));
        };
        QWebEnginePage *page = web()->page();
        // Edits fire at every stage of the load: start, each progress step, finish and
        // documentShown.
        connect(page, &QWebEnginePage::loadStarted, this, edit);
        connect(page, &QWebEnginePage::loadProgress, this, edit);
        connect(page, &QWebEnginePage::loadFinished, this, edit);
        connect(view, &PageView::documentShown, this, edit);
        for (int round = 0; round < 3; ++round) {
            doc->setDocument(QString::fromUtf8(kPage));
            view->showDocument(ClickRouting::all());
            // An edit right after showDocument, before any load has started.
            edit();
            WAIT_VERIFY(view->isDocumentShown(), 30000);
            // The page must end with the latest number, whichever stage made it.
            WAIT_COMPARE(textOf("top"), QString::number(edits), 20000);
            QCOMPARE(evaluate(web(), "document.getElementById('go').title").toString(), QString::number(edits));
        }
        // More than two edits per round over three rounds shows that edits did happen during the
        // loads.
        QVERIFY(edits > 6);
        // Disconnected because the edit lambda captures locals by reference and must not run after
        // the test returns.
        disconnect(page, nullptr, this, nullptr);
        disconnect(view, nullptr, this, nullptr);
    }

    void markup_showsWithTheNextShowing()
    {
        show(ClickRouting::all());
        // The check comes only after a second show, where the new markup and the later title must
        // both be present.
        doc->elementById("top").setInnerHtml("<b id=\"bold\">жирный</b>");
        doc->elementById("go").setAttribute("title", "after markup");
        show(ClickRouting::all());
        QCOMPARE(textOf("bold"), QString("жирный"));
        QCOMPARE(evaluate(web(), "document.getElementById('go').title").toString(), QString("after markup"));
    }

    void routedLinks_openNothingWithAnyButton_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("left") << int(Qt::LeftButton);
        QTest::newRow("middle") << int(Qt::MiddleButton);
    }

    void routedLinks_openNothingWithAnyButton()
    {
        QFETCH(int, button);
        show(ClickRouting::all());
        const QString address = currentAddress(web());
        QSignalSpy external(view, &PageView::externalLinkRequested);
        QSignalSpy loads(web()->page(), &QWebEnginePage::loadStarted);
        // With everything routed, a click on any of the three links, with either button, loads
        // nothing and opens nothing outside.
        for (const char *id : {"go", "blank", "inside"}) {
            const QPoint at = elementPoint(web(), id);
            // A point with x of at least 0 is required before the click.
            QVERIFY(at.x() >= 0);
            QTest::mouseClick(inputTarget(web()), Qt::MouseButton(button), Qt::NoModifier, at);
        }
        QCOMPARE(currentAddress(web()), address);
        QCOMPARE(external.size(), 0);
        QCOMPARE(loads.size(), 0);
    }

    void pageChanges_leaveNoComplaintsOfTheBridge()
    {
        QStringList messages;
        // consoleMessage belongs to PageWebPage, so the view's page must be one.
        auto *page = qobject_cast<PageWebPage *>(web()->page());
        QVERIFY(page);
        connect(page, &PageWebPage::consoleMessage, this,
                [&](QWebEnginePage::JavaScriptConsoleMessageLevel, const QString &message) { messages << message; });
        // Each click's call is still under way when the next page comes.
        for (int round = 0; round < 16; ++round) {
            // Alternates the two documents and cycles through the three routings, clicking top
            // each round.
            doc->setBodyInnerHtml(round % 2 ? QString::fromUtf8(kPage) : QString::fromUtf8(kLongPage));
            const ClickRouting routings[] = {ClickRouting::all(), ClickRouting::none(), ClickRouting::ids({"top"})};
            show(routings[round % 3]);
            QVERIFY(clickElement(web(), "top"));
        }
        currentAddress(web()); // whatever the page said has arrived
        // Any console message fails the test and is listed in the failure.
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
        // Disconnected because the lambda captures the local messages list.
        disconnect(page, nullptr, this, nullptr);
    }

    void newDocument_dropsTheRoutingOfTheOldOne()
    {
        show(ClickRouting::all());
        // The document is cleared and refilled, then shown unrouted: the old all routing must not
        // linger.
        doc->clear();
        doc->setBodyInnerHtml(QString::fromUtf8(kPage));
        show(ClickRouting::none());
        QSignalSpy clicked(view, &PageView::elementClicked);
        QSignalSpy external(view, &PageView::externalLinkRequested);
        QVERIFY(clickElement(web(), "go"));
        WAIT_COMPARE(external.size(), 1, 20000);
        QCOMPARE(clicked.size(), 0);
    }

    // A view hidden on purpose starts no load until it is shown, then shows its document.
    void hiddenView_loadsWhenShown()
    {
        PageView hidden;
        hidden.document().setBodyInnerHtml("<p id=\"top\">Помощь</p>");
        hidden.resize(400, 300);
        // The view is never shown, so it stays hidden.
        QVERIFY(hidden.isHidden());
        QSignalSpy shown(&hidden, &PageView::documentShown);
        hidden.showDocument(ClickRouting::all());
        QTest::qWait(200); // the view's own first showing would have come by now
        // An empty URL shows that no load was started while the view was hidden.
        QVERIFY(hidden.webView()->url().isEmpty());
        QVERIFY(!hidden.isDocumentShown());

        hidden.show();
        QVERIFY(shown.wait(30000));
        // Showing the view gives exactly one documentShown.
        QCOMPARE(shown.size(), 1);
        // The routing given while the view was hidden still applies.
        QVERIFY(hidden.routesClicks());
        QCOMPARE(evaluate(hidden.webView(), "document.getElementById('top').textContent").toString(),
                 QString("Помощь"));
    }

    // Views share one profile and its scheme: each still shows its own document, takes
    // its own edits and reports its own clicks; the profile goes with the last view.
    void viewsShareOneProfile_eachWithItsOwnPage()
    {
        show(ClickRouting::all());
        // QPointer turns null when the profile is destroyed, which lets the end of the test see it
        // go.
        QPointer<QWebEngineProfile> profile = web()->page()->profile();
        auto second = std::make_unique<PageView>();
        second->document().setBodyInnerHtml(
            "<p id=\"top\">Другая</p><a id=\"go\" href=\"http://example.invalid/\">x</a>");
        second->resize(400, 300);
        second->show();
        QSignalSpy secondShown(second.get(), &PageView::documentShown);
        second->showDocument(ClickRouting::all());
        QVERIFY(secondShown.wait(30000));
        // The second view's page must use the same profile as the first.
        QCOMPARE(second->webView()->page()->profile(), profile.data());

        QCOMPARE(textOf("top"), QString("Страница"));
        QCOMPARE(evaluate(second->webView(), "document.getElementById('top').textContent").toString(),
                 QString("Другая"));
        second->document().elementById("top").setInnerText("Изменена");
        WAIT_COMPARE(evaluate(second->webView(), "document.getElementById('top').textContent").toString(),
                     QString("Изменена"), 20000);
        // An edit in the second view must not reach the first.
        QCOMPARE(textOf("top"), QString("Страница"));

        QSignalSpy firstClicked(view, &PageView::elementClicked);
        QSignalSpy secondClicked(second.get(), &PageView::elementClicked);
        QVERIFY(clickElement(second->webView(), "go"));
        WAIT_COMPARE(secondClicked.size(), 1, 20000);
        // A click in the second view is reported by that view alone.
        QCOMPARE(firstClicked.size(), 0);

        // The profile outlives the second view while the first still uses it.
        second.reset();
        QVERIFY(profile); // the first view still uses it
        delete view;
        // Set to null, so the fixture's cleanup deletes nothing twice.
        view = nullptr;
        // With the last view gone, the profile is gone too.
        QVERIFY(!profile);
    }
};

LARITON_WEBENGINE_TEST_MAIN(PageViewTest)
#include "tst_page_view.moc"
