/*
 * Loads addresses of the program's scheme in a QWebEnginePage and checks only whether each load
 * succeeds. The page uses a profile on which a PageSchemeHandler is installed. The handler's
 * callback answers page 1 with the UTF-8 HTML of the test's document and answers no other page
 * number. The rows cover the document and pictures under the res host, POST requests, and wrong
 * hosts, paths and file kinds.
 */
#include "HtmlDocument.h"
#include "PageScheme.h"
#include "PageSchemeHandler.h"
#include "WebEngineTestMain.h"

#include <QSignalSpy>
#include <QWebEngineHttpRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>

// The program's own scheme serves the document and the pictures compiled into the
// program, read with GET, and nothing else: each request goes to the handler through a
// real web engine page.
class PageSchemeHandlerTest final : public QObject {
    Q_OBJECT

private:
    HtmlDocument document;
    QWebEngineProfile *profile = nullptr;

    // A fresh page is made for each load and destroyed on return; the result is the success flag
    // of the first loadFinished.
    bool load(const QString &address, QWebEngineHttpRequest::Method method)
    {
        QWebEnginePage page(profile);
        QSignalSpy finished(&page, &QWebEnginePage::loadFinished);
        page.load(QWebEngineHttpRequest(QUrl(address), method));
        // qFatal ends the whole run, not just this row, when no load result arrives within 30 s.
        if (!finished.wait(30000))
            qFatal("no load result for %s", qPrintable(address));
        return finished.first().first().toBool();
    }

private slots:
    void initTestCase()
    {
        document.setBodyInnerHtml(QStringLiteral("<p id=\"only\">Страница</p>"));
        // The profile is a child of the test object, so it lives through every row; the handler is
        // a child of the profile.
        profile = new QWebEngineProfile(this);
        profile->installUrlSchemeHandler(PageScheme::kName, new PageSchemeHandler(
                                                                [this](quint64 page) -> std::optional<QByteArray> {
                                                                    // Any page number but 1 gets no content, which must
                                                                    // make the load fail.
                                                                    if (page != 1)
                                                                        return std::nullopt; // no view shows it
                                                                    return document.toHtml().toUtf8();
                                                                },
                                                                profile));
        // Confirms that pageUrl builds the same page/1 address the rows below load.
        QCOMPARE(PageScheme::pageUrl(1), QUrl("lariton://page/1"));
    }

    void answersOnlyWhatItServes_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QWebEngineHttpRequest::Method>("method");
        QTest::addColumn<bool>("served");
        const auto get = QWebEngineHttpRequest::Get;
        const auto post = QWebEngineHttpRequest::Post;
        QTest::newRow("the document") << "lariton://page/1" << get << true;
        QTest::newRow("a picture") << "lariton://res/SCRIN200.GIF" << get << true;
        // A picture name that differs only in letter case is still served.
        QTest::newRow("a picture, any case") << "lariton://res/scrin200.gif" << get << true;
        QTest::newRow("a page no view shows") << "lariton://page/2" << get << false;
        QTest::newRow("the document, POST") << "lariton://page/1" << post << false;
        QTest::newRow("a picture, POST") << "lariton://res/SCRIN200.GIF" << post << false;
        QTest::newRow("unknown host") << "lariton://other/SCRIN200.GIF" << get << false;
        QTest::newRow("no host") << "lariton:///SCRIN200.GIF" << get << false;
        // Only a name directly under res is served: deeper paths, including one with .. in it, are
        // refused.
        QTest::newRow("nested path") << "lariton://res/custom/SCRIN200.GIF" << get << false;
        QTest::newRow("climbing out") << "lariton://res/../custom/SCRIN200.GIF" << get << false;
        // Files in res that are not pictures, such as a text file or a page, are refused.
        QTest::newRow("not a picture") << "lariton://res/EMAIL.TXT" << get << false;
        QTest::newRow("a page of the program") << "lariton://res/FAQ.htm" << get << false;
        // A picture name the program does not hold fails.
        QTest::newRow("missing picture") << "lariton://res/NOTHERE.GIF" << get << false;
    }

    void answersOnlyWhatItServes()
    {
        QFETCH(QString, address);
        QFETCH(QWebEngineHttpRequest::Method, method);
        QFETCH(bool, served);
        QCOMPARE(load(address, method), served);
    }
};

LARITON_WEBENGINE_TEST_MAIN(PageSchemeHandlerTest)

#include "tst_page_scheme_handler.moc"
