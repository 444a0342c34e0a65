/*
 * Drives MainWindowLogic through recording doubles for the display, banner, letter window, site
 * constructor and wizard hooks, which all write to one shared EventLog, plus recorders for
 * captions, opened links and notices. Before each test, init rebuilds every double and the logic.
 * It uses the default settings, with "earn", "soft" and sponsor values in entries 6 to 12, and a
 * fresh temporary working folder. Its page loader records each page name asked for. Tests press
 * section buttons with sectionButtonClicked and report view clicks with onViewClick. They then
 * check the pages asked for, the event order, the links opened, the notices, the bytes of cur.htm,
 * the shared HtmlDocument and whether clicks are routed. Routing starts with button 3 or 16 and
 * lasts until emptyPageView starts a new document.
 */
#include "FixturePages.h"
#include "ShellDoubles.h"

#include "Cp1251.h"
#include "MainWindowLogic.h"
#include "ProjectSettings.h"
#include "RecordingLinkOpener.h"
#include "RecordingNotifier.h"
#include "TestFiles.h"
#include "TestSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

QStringList sponsors(int last)
{
    QStringList links;
    for (int i = 6; i <= last; ++i)
        links << QStringLiteral("http://sponsor%1.example/ref?u=7").arg(i);
    return links;
}

// A file that cannot be opened reads as an empty array, so a missing cur.htm compares like an
// empty one.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class SectionMenuTest final : public QObject {
    Q_OBJECT

private:
    // Shared by every recording double, so its events show the order of calls across the display,
    // banner, letter window, site constructor and hooks.
    EventLog log;
    // Held by pointer so init can rebuild each double around the cleared log before building the
    // logic that refers to them.
    std::unique_ptr<RecordingDisplay> display;
    std::unique_ptr<RecordingBanner> banner;
    std::unique_ptr<RecordingLetterWindow> letter;
    std::unique_ptr<RecordingSiteConstructor> site;
    std::unique_ptr<RecordingWizardHooks> hooks;
    RecordingCaptions captions;
    RecordingLinkOpener opener;
    RecordingNotifier notifier;
    // The logic holds these two by reference: a setting changed after makeLogic, or a field value
    // set in the document, is seen at the next click.
    ProjectSettings settings;
    HtmlDocument document;
    std::unique_ptr<QTemporaryDir> folder;
    QString curPath;
    // Filled by the fixture loader with each page name the logic asks for.
    QStringList pageRequests;
    // Declared last so it is destroyed first, before the doubles and recorders it refers to.
    std::unique_ptr<MainWindowLogic> logic;

    // "cur.htm" goes into `workingFolder`.
    void makeLogic(const QString &workingFolder, PageLoader pages)
    {
        // The letter window, site constructor and hooks are attached after construction; the test
        // without them shows the logic works when they are left unset.
        logic = std::make_unique<MainWindowLogic>(settings, document,
                                                  MainWindowParts{*display, captions, *banner, opener, notifier},
                                                  std::move(pages), WorkingFolder(workingFolder));
        logic->setLetterWindow(letter.get());
        logic->setSiteConstructor(site.get());
        logic->setWizardPageHooks(hooks.get());
    }

private slots:
    // QtTest runs this before every test function, so no state carries over between tests or data
    // rows.
    void init()
    {
        log.events.clear();
        display = std::make_unique<RecordingDisplay>(log);
        banner = std::make_unique<RecordingBanner>(log);
        letter = std::make_unique<RecordingLetterWindow>(log);
        site = std::make_unique<RecordingSiteConstructor>(log);
        hooks = std::make_unique<RecordingWizardHooks>(log);
        captions = {};
        opener.opened.clear();
        notifier.events.clear();
        pageRequests.clear();
        document.clear();

        settings = defaultProjectSettings();
        setSetting(settings, "earn", "earn.example");
        setSetting(settings, "soft", "soft.example/programs");
        for (int i = 6; i <= 12; ++i)
            settings[i].value = QStringLiteral("sponsor%1.example/ref?u=7").arg(i);
        // Put the banner in its start-up state, then clear the log so the rotation's events are
        // not part of any test's expected events.
        banner->startRotation(1); // as start-up leaves it
        log.events.clear();

        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        curPath = folder->filePath("cur.htm");
        makeLogic(folder->path(), FixturePages::loader(&pageRequests));
    }

    void everyButton_actsAsTheMenuSays_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QStringList>("messages");

        // Every button first hides the letter window; a shown page adds "show", and a routed page
        // also fills in the fields and lists the ids it routes.
        const QStringList shown{"letter hide", "show"};
        const QStringList routed{"letter hide", "fill", "show routed myproject AllPostSpon AllSpon"};
        QTest::newRow("1 about") << 1 << "main_infa.htm" << shown << QStringList() << QStringList();
        QTest::newRow("2 webmoney") << 2 << "webmoney.htm" << shown << QStringList() << QStringList();
        QTest::newRow("3 earn, routed") << 3 << "earn.htm" << routed << QStringList() << QStringList();
        QTest::newRow("4 next") << 4 << "next.htm" << shown << QStringList() << QStringList();
        QTest::newRow("5 bonus") << 5 << "bonux.htm" << shown << QStringList() << QStringList();
        QTest::newRow("6 own site") << 6 << "your-site.htm" << shown << QStringList() << QStringList();
        QTest::newRow("7 constructor, then its page")
            << 7 << "your-site.htm" << QStringList{"letter hide", "site show", "show"} << QStringList()
            << QStringList();
        QTest::newRow("8 letter window, no page")
            << 8 << "" << QStringList{"letter hide", "letter show"} << QStringList() << QStringList();
        QTest::newRow("9 SAP") << 9 << "SAP.htm" << shown << QStringList() << QStringList();
        QTest::newRow("11 soft link") << 11 << "" << QStringList{"letter hide"}
                                      << QStringList{"http://soft.example/programs"} << QStringList();
        QTest::newRow("12 FAQ") << 12 << "FAQ.htm" << shown << QStringList() << QStringList();
        QTest::newRow("13 banner switch") << 13 << "" << QStringList{"letter hide"} << QStringList()
                                          << QStringList{"Переключение баннера остановлено!"};
        QTest::newRow("14 goods") << 14 << "goods.htm" << shown << QStringList() << QStringList();
        QTest::newRow("15 project link") << 15 << "" << QStringList{"letter hide"} << QStringList{"http://earn.example"}
                                         << QStringList();
        QTest::newRow("16 wizard, routed") << 16 << "pm.htm" << routed << QStringList() << QStringList();
    }

    // The temporary folder is fresh for each row, so cur.htm exists exactly when the button showed
    // a page, and only buttons 3 and 16 leave clicks routed.
    void everyButton_actsAsTheMenuSays()
    {
        QFETCH(int, index);
        QFETCH(QString, page);
        QFETCH(QStringList, events);
        QFETCH(QStringList, opened);
        QFETCH(QStringList, messages);

        logic->sectionButtonClicked(index);

        QCOMPARE(pageRequests, page.isEmpty() ? QStringList() : QStringList{page});
        QCOMPARE(log.events, events);
        QCOMPARE(opener.opened, opened);
        QCOMPARE(notifier.events, messages);
        QCOMPARE(QFile::exists(curPath), !page.isEmpty());
        QCOMPARE(document.bodyInnerHtml().isEmpty(), page.isEmpty());
        QCOMPARE(logic->pageArea().routesClicks(), index == 3 || index == 16);
    }

    // The unchanged generation proves both pages replace the body of one document, not a new one.
    // No '%' left in the body means every placeholder was filled, and the page 3 sponsor link is
    // gone once page 2 is shown.
    void page_isTheBodyOfTheSameDocument_withSettingsFilledIn()
    {
        const quint64 generation = document.generation();
        logic->sectionButtonClicked(3);
        QCOMPARE(document.elementById("wmmail-link").attribute("href"), QString("http://sponsor6.example/ref?u=7"));
        QCOMPARE(document.elementById("uniqpaid-link").attribute("href"), QString("http://sponsor12.example/ref?u=7"));
        QCOMPARE(document.head().innerHtml(), QString());
        QVERIFY(!document.bodyInnerHtml().contains('%'));

        logic->sectionButtonClicked(2);
        QCOMPARE(document.elementById("name").innerText(), QString("webmoney.htm"));
        QCOMPARE(document.elementById("site").innerText(), QString("earn.example"));
        QVERIFY(document.elementById("wmmail-link").isNull());
        QCOMPARE(document.generation(), generation);
    }

    // cur.htm is rewritten on every page: it holds only the body of the last page, encoded to
    // Windows-1251 and ended with CRLF.
    void curHtm_holdsExactlyTheLastPageShown()
    {
        logic->sectionButtonClicked(2);
        QCOMPARE(fileBytes(curPath),
                 Cp1251::encode("<p id=\"name\">webmoney.htm</p><p id=\"site\">earn.example</p>") + "\r\n");

        logic->sectionButtonClicked(16);
        const QByteArray wizard = fileBytes(curPath);
        QCOMPARE(wizard, Cp1251::encode(FixturePages::kWizard) + "\r\n");
        QVERIFY(wizard.contains("\xCC\xE0\xF1\xF2\xE5\xF0")); // "Мастер" in Windows-1251
    }

    // Three ways to block writing cur.htm: a folder takes its name, a file takes the working
    // folder's place, or a file stands where a folder above it should be.
    void curHtmUnwritable_toldOncePerRun_pageShownAnyway_data()
    {
        QTest::addColumn<QString>("blocker"); // a file put in the way, in the test folder
        QTest::addColumn<QString>("workingFolder");
        QTest::addColumn<QString>("says"); // part of the message; %1 is the test folder
        QTest::newRow("a folder named cur.htm") << "cur.htm"
                                                << ""
                                                << "«%1/cur.htm»: ";
        QTest::newRow("a file in the working folder's place")
            << "Ларитон"
            << "Ларитон"
            << "рабочую папку программы «%1/Ларитон»: на её месте находится файл.";
        QTest::newRow("a file above the working folder")
            << "Documents"
            << "Documents/Ларитон"
            << "рабочую папку программы «%1/Documents/Ларитон»: %1/Documents — это файл, а не папка.";
    }

    // Three pages are shown but the failure is told once. The pages still reach the display,
    // routing from button 3 still holds, and the blocker is left as it was found.
    void curHtmUnwritable_toldOncePerRun_pageShownAnyway()
    {
        QFETCH(QString, blocker);
        QFETCH(QString, workingFolder);
        QFETCH(QString, says);
        if (blocker == "cur.htm")
            QVERIFY(QDir(folder->path()).mkdir(blocker));
        else
            writeFile(folder->filePath(blocker), "x");
        makeLogic(folder->filePath(workingFolder), FixturePages::loader());

        logic->sectionButtonClicked(1);
        logic->sectionButtonClicked(2);
        logic->sectionButtonClicked(3);

        QCOMPARE(notifier.events.size(), 1);
        const QString message = notifier.events.first();
        QVERIFY2(message.contains(says.arg(folder->path())), qPrintable(message));
        QVERIFY2(message.contains("Страница показана"), qPrintable(message));
        QCOMPARE(log.events.filter("show").size(), 3);
        QCOMPARE(document.elementById("AllSpon").innerText(), QString(">>>Регистрация у всех сразу!!<<<"));
        QVERIFY(logic->pageArea().routesClicks());
        QVERIFY(QFileInfo(folder->filePath(blocker)).isDir() == (blocker == "cur.htm"));
    }

    // The working folder of an installed program is made with the first page shown,
    // and the folders above it with it.
    void curHtm_missingWorkingFolderIsMadeForIt()
    {
        const QString working = folder->filePath("Documents/Ларитон");
        makeLogic(working, FixturePages::loader());
        QVERIFY(!QFileInfo::exists(working));

        logic->sectionButtonClicked(2);

        QCOMPARE(notifier.events, QStringList());
        QCOMPARE(fileBytes(working + "/cur.htm"),
                 Cp1251::encode("<p id=\"name\">webmoney.htm</p><p id=\"site\">earn.example</p>") + "\r\n");
    }

    // The second press restores the caption and the rotation, and the picture stays at the one
    // start-up set; neither press opens a link.
    void button13_twice_switchesOffAndBackOn()
    {
        logic->sectionButtonClicked(13);
        QCOMPARE(captions.captions.value(13), QString("Включить баннер>>>"));
        QCOMPARE(banner->isRotating(), false);

        logic->sectionButtonClicked(13);
        QCOMPARE(captions.captions.value(13), QString("Выключить баннер>>"));
        QCOMPARE(banner->isRotating(), true);
        QCOMPARE(notifier.events,
                 (QStringList{"Переключение баннера остановлено!", "Переключение баннера возобновлено!"}));
        QCOMPARE(banner->picture, 1);
        QVERIFY(opener.opened.isEmpty());
    }

    // Markup in a setting must arrive as text in the element and in the href; no <b> or <script>
    // element may appear in the document.
    void settingWithMarkup_staysTextOnThePage()
    {
        const QString value = "<b>жирный</b> & \"кавычки\" <script>x()</script>";
        setSetting(settings, "earnp", value);
        logic->sectionButtonClicked(5);

        QCOMPARE(document.elementById("bonus").innerText(), value);
        QCOMPARE(document.elementById("more").attribute("href"), "http://" + value);
        for (const HtmlElement &e : document.all())
            QVERIFY2(e.tagName() != "b" && e.tagName() != "script", qPrintable(e.tagName()));
    }

    void emptySetting_opensTheBareScheme()
    {
        setSetting(settings, "soft", "");
        setSetting(settings, "earn", "");
        logic->sectionButtonClicked(11);
        logic->sectionButtonClicked(15);
        QCOMPARE(opener.opened, (QStringList{"http://", "http://"}));
    }

    void clickRouting_followsTheDocumentShown()
    {
        logic->sectionButtonClicked(1);
        logic->onViewClick("AllSpon");
        QCOMPARE(opener.opened, QStringList());

        logic->sectionButtonClicked(3);
        logic->onViewClick("AllPostSpon");
        QCOMPARE(opener.opened, sponsors(10));

        // Another page in the same document: still routed.
        opener.opened.clear();
        logic->sectionButtonClicked(1);
        QCOMPARE(log.events.last(), QString("show routed myproject AllPostSpon AllSpon"));
        logic->onViewClick("AllSpon");
        QCOMPARE(opener.opened, sponsors(12));

        // A new document ends it, until button 3 or 16 again.
        opener.opened.clear();
        logic->emptyPageView();
        QCOMPARE(log.events.last(), QString("show"));
        QCOMPARE(document.bodyInnerHtml(), QString());
        logic->onViewClick("AllSpon");
        logic->sectionButtonClicked(1);
        QCOMPARE(log.events.last(), QString("show"));
        logic->onViewClick("AllSpon");
        QCOMPARE(opener.opened, QStringList());

        logic->sectionButtonClicked(16);
        logic->onViewClick("AllPostSpon");
        QCOMPARE(opener.opened, sponsors(10));
    }

    // Ids match exactly and by case. Only "myproject" starts the rebranding, through the hooks,
    // even on page 3, where no "earn" field exists and the logged value is empty.
    void routedClicks_goByExactId_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<bool>("rebranding");
        QTest::newRow("AllPostSpon: five sponsors in order") << "AllPostSpon" << sponsors(10) << false;
        QTest::newRow("AllSpon: seven sponsors in order") << "AllSpon" << sponsors(12) << false;
        QTest::newRow("letter case differs") << "allpostspon" << QStringList() << false;
        QTest::newRow("upper case") << "ALLSPON" << QStringList() << false;
        QTest::newRow("longer id") << "AllPostSpon0" << QStringList() << false;
        QTest::newRow("trailing space") << "AllSpon " << QStringList() << false;
        QTest::newRow("no id") << "" << QStringList() << false;
        QTest::newRow("a sponsor's own link") << "wmmail-link" << QStringList() << false;
        QTest::newRow("wizard start button") << "myproject" << QStringList() << true;
        QTest::newRow("wizard start button, other case") << "MyProject" << QStringList() << false;
    }

    void routedClicks_goByExactId()
    {
        QFETCH(QString, id);
        QFETCH(QStringList, opened);
        QFETCH(bool, rebranding);
        logic->sectionButtonClicked(3);
        logic->onViewClick(id);
        QCOMPARE(opener.opened, opened);
        QCOMPARE(log.events.contains("start rebranding earn="), rebranding);
    }

    // The value is read from the document at click time, so what the view reported replaces the
    // "filled" text the page was given.
    void wizardStart_seesWhatWasTyped()
    {
        logic->sectionButtonClicked(16);
        QCOMPARE(document.elementById("earn").value(), QString("filled"));
        document.elementById("earn").setValue("typed.example"); // as the view reports it
        logic->onViewClick("myproject");
        QCOMPARE(log.events.last(), QString("start rebranding earn=typed.example"));
    }

    // Without the letter window, site constructor and hooks, every button and the start click
    // still run. Only buttons 11 and 15 open links, and nothing is told.
    void withoutTheOtherWindowsAndHooks_buttonsStillWork()
    {
        logic = std::make_unique<MainWindowLogic>(settings, document,
                                                  MainWindowParts{*display, captions, *banner, opener, notifier},
                                                  FixturePages::loader(), WorkingFolder(folder->path()));
        for (const int index : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 14, 16, 15})
            logic->sectionButtonClicked(index);
        logic->onViewClick("myproject");
        QCOMPARE(opener.opened, (QStringList{"http://soft.example/programs", "http://earn.example"}));
        QVERIFY(notifier.events.isEmpty());
    }

    // Each value stays under 65536 characters, but the chain grows on expansion: 10922 × "%SOFT%"
    // over a 65535-character value makes "email" about 715 million characters, and "earnp" repeats
    // that 9362 times.
    void runawayPage_isToldNotShown_andTheProgramGoesOn()
    {
        // Settings of a hostile block: the bonus page would outgrow any memory.
        setSetting(settings, "soft", QString(65535, QLatin1Char('x')));
        setSetting(settings, "email", QString("%SOFT%").repeated(10922));
        setSetting(settings, "earnp", QString("%EMAIL%").repeated(9362));
        // Page 2 is shown first, so after page 5 fails the test can check that the document and
        // the bytes of cur.htm are left as they were.
        logic->sectionButtonClicked(2);
        const QByteArray shown = fileBytes(curPath);
        notifier.events.clear();

        logic->sectionButtonClicked(5);
        QCOMPARE(notifier.events.size(), 1);
        QVERIFY2(notifier.events.first().contains("bonux.htm"), qPrintable(notifier.events.first()));
        QCOMPARE(document.elementById("name").innerText(), QString("webmoney.htm"));
        QCOMPARE(fileBytes(curPath), shown);

        // A page that can be filled still shows after the failure, and no second notice follows.
        logic->sectionButtonClicked(4);
        QCOMPARE(document.elementById("name").innerText(), QString("next.htm"));
        QCOMPARE(notifier.events.size(), 1);
    }

    // A loader that finds no page: one notice names the page, only the letter window is hidden,
    // and no cur.htm is written.
    void missingPage_isToldAndNothingElseChanges()
    {
        makeLogic(folder->path(), [](const QString &) { return std::nullopt; });
        logic->sectionButtonClicked(1);
        QCOMPARE(notifier.events.size(), 1);
        QVERIFY(notifier.events.first().contains("main_infa.htm"));
        QCOMPARE(log.events, QStringList{"letter hide"});
        QVERIFY(!QFile::exists(curPath));
    }
};

QTEST_GUILESS_MAIN(SectionMenuTest)
#include "tst_section_menu.moc"
