/*
 * Drives the main window through a real web view. Each test gets a freshly started window over
 * fixture pages in a temporary folder, clicks its section buttons and page elements, and checks
 * what the recording doubles saw. init builds ProgramData, SplashScreen and MainWindow in that
 * order, and start() sets the wizard hooks before startUp. cleanup destroys the window before
 * deleting the splash window. init empties the link opener, notifier and event log, which record
 * what the window opened, announced and handed to the wizard, so each test sees only its own.
 * Tests that need a different start call cleanup() and then start() themselves.
 */
#include "FixturePages.h"
#include "ShellDoubles.h"

#include "BannerController.h"
#include "LetterWindow.h"
#include "LetterWindowOnDemand.h"
#include "MainWindow.h"
#include "MenuButton.h"
#include "PageView.h"
#include "PageViewDriver.h"
#include "Placeholders.h"
#include "ProgramData.h"
#include "RebrandingStarts.h"
#include "RecordingLinkOpener.h"
#include "RecordingNotifier.h"
#include "ResourceStore.h"
#include "RunningLineBox.h"
#include "SplashScreen.h"
#include "TestSettings.h"
#include "TestFiles.h"
#include "Twips.h"
#include "WebEngineTestMain.h"
#include "WindowActivation.h"
#include "Wait.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

#include <memory>

using namespace PageViewDriver;

namespace {

// Start-up double: counts calls of finishTempCopy, which the temporary-copy test expects exactly
// once, and does nothing on completeFirstStart.
class NoRebranding final : public RebrandingStarts {
public:
    void finishTempCopy() override { ++finished; }
    void completeFirstStart() override {}
    int finished = 0;
};

// Counts how often a splash window is put on screen.
class SplashShowCounter final : public QObject {
public:
    int shown = 0;

protected:
    // Installed on the whole application, so it sees every object's events. Returning false lets
    // each event go on to its target, so counting never changes what the splash window does.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<SplashWindow *>(watched))
            ++shown;
        return false;
    }
};

QStringList defaultSponsors(int last)
{
    const ProjectSettings defaults = defaultProjectSettings();
    QStringList links;
    for (int i = 6; i <= last; ++i)
        links << "http://" + defaults[i].value;
    return links;
}

} // namespace

class MainWindowTest final : public QObject {
    Q_OBJECT

private:
    // Holds the fake program file and, unless a test starts elsewhere, the working folder where
    // cur.htm is written.
    QTemporaryDir folder;
    // Path of the 100-byte file made in initTestCase, passed to startUp as the program being run.
    QString program;
    EventLog log;
    // Recreated in init over `log`, so the start rebranding entry the wizard test looks for can
    // only come from that test.
    std::unique_ptr<RecordingWizardHooks> hooks;
    RecordingLinkOpener opener;
    RecordingNotifier notifier;
    NoRebranding starts;
    SplashShowCounter splashShows;
    std::unique_ptr<ProgramData> data;
    std::unique_ptr<SplashScreen> splash;
    // Declared after data and splash, so when the test object is destroyed this window goes before
    // the objects it was built with. cleanup keeps the same order by hand.
    std::unique_ptr<MainWindow> mainWindow;

    // "cur.htm" goes into `workingFolder`.
    void start(const QString &workingFolder, const QString &name = "lariton", PageLoader pages = FixturePages::loader())
    {
        // The hooks are set before startUp, so they are in place before anything startUp shows.
        // The progress callback passed last always answers 0.9.
        mainWindow =
            std::make_unique<MainWindow>(*data, opener, notifier, std::move(pages), WorkingFolder(workingFolder));
        mainWindow->setWizardPageHooks(hooks.get());
        mainWindow->startUp({program, name, {}}, *splash, starts, [] { return 0.9; });
    }

    QWebEngineView *web() const { return mainWindow->pageView()->webView(); }

    void press(int index)
    {
        // The spy is made before the click, so a documentShown emitted during the click itself is
        // still caught. The wait allows 30 s for the page to load.
        QSignalSpy shown(mainWindow->pageView(), &PageView::documentShown);
        QTest::mouseClick(mainWindow->sectionButton(index), Qt::LeftButton);
        QVERIFY(shown.wait(30000));
    }

    // Clicks an element; whatever the click caused in the page has arrived when this returns.
    void clickIn(const QString &id, Spot spot = Spot::Centre)
    {
        QVERIFY2(clickElement(web(), id, spot), qPrintable(id));
        // Its result is not used: the call is made only for the wait the comment above promises.
        currentAddress(web());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        program = folder.filePath("lariton");
        QFile file(program);
        // The program file only has to exist with some content; no test here runs it.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(100, 'x'));
        // Installed once for the whole run. init sets the count back to zero before each test's
        // window starts.
        qApp->installEventFilter(&splashShows);
    }

    void init()
    {
        log.events.clear();
        hooks = std::make_unique<RecordingWizardHooks>(log);
        opener.opened.clear();
        notifier.events.clear();
        splashShows.shown = 0;
        data = std::make_unique<ProgramData>();
        splash = std::make_unique<SplashScreen>();
        // Each test begins with a window already started up over fixture pages in the temporary
        // folder, its splash shown once and hidden again.
        start(folder.path());
    }

    void cleanup()
    {
        // The window goes first, then the splash window it was shown with. A test that called
        // cleanup() itself gets this again from the framework, on the splash it made since.
        mainWindow.reset();
        delete splash->window();
    }

    void startUp_showsTheMainWindowAsLaidOut()
    {
        // The running line is visible and empty until its first line, 3 s after the window was made.
        QVERIFY(mainWindow->runningLineBox()->isVisible());
        QCOMPARE(mainWindow->runningLineBox()->text(), QString());
        QVERIFY(mainWindow->isVisible());
        // Exactly one show of the splash during startUp. Once the window is up the splash is
        // hidden, with its progress at 100.
        QCOMPARE(splashShows.shown, 1);
        QVERIFY(splash->window() && !splash->window()->isVisible());
        QCOMPARE(splash->window()->progress(), 100);
        QCOMPARE(mainWindow->windowTitle(), QString("Проект Ларитон. Версия 5.0.1."));
        QCOMPARE(mainWindow->size(), QSize(825, 535));

        // Index, caption, top, width and height in twips, face colour.
        const QColor yellow(255, 255, 0);
        const struct {
            int index;
            const char *caption;
            int top, width, height;
            QColor colour;
        } buttons[] = {
            {1, "О  проекте", 150, 1335, 435, yellow},
            {2, "О WebMoney", 1200, 1335, 320, yellow},
            {3, "Заработать", 1560, 1335, 320, yellow},
            {4, "Что дальше", 1920, 1335, 320, yellow},
            {5, "Бонусы!", 2280, 1335, 320, yellow},
            {6, "Свой сайт", 2880, 1335, 320, yellow},
            {7, "Создать сайт!", 3240, 1335, 320, yellow},
            {8, "Создать EMail", 3600, 1335, 320, yellow},
            {9, "САР", 3960, 1335, 320, yellow},
            {11, "Софт", 4320, 1335, 320, yellow},
            {12, "Вопросы?", 5295, 1335, 320, yellow},
            {14, "Полезности", 5640, 1335, 320, yellow},
            {16, "Перепрограммировать", 6000, 1935, 435, QColor(0, 192, 0)},
            {13, "Выключить баннер>>", 6600, 1935, 320, yellow},
            {15, "Всё о проекте на lariton-project.ru", 6960, 1935, 915, QColor(192, 255, 192)},
        };
        // Each row is checked at x = 80 twips. Button 10 appears in no row and must not exist at
        // all.
        for (const auto &button : buttons) {
            const MenuButton *widget = mainWindow->sectionButton(button.index);
            QVERIFY(widget);
            QCOMPARE(widget->geometry(), Twips::rect(80, button.top, button.width, button.height));
            QCOMPARE(widget->faceColour(), button.colour);
            QCOMPARE(widget->caption(), QString::fromUtf8(button.caption));
        }
        QVERIFY(!mainWindow->sectionButton(10));

        QCOMPARE(mainWindow->pageFrame()->geometry(), Twips::rect(1560, 0, 10695, 5895));
        QCOMPARE(mainWindow->pageView()->geometry(), Twips::rect(0, 120, 10695, 5775));
        QCOMPARE(mainWindow->lineStrip()->geometry(), Twips::rect(2160, 7320, 10095, 615));
        QCOMPARE(mainWindow->runningLineBox()->geometry(), Twips::rect(30, 120, 10020, 400));

        // The banner starts rotating on picture 2. Of the three pictures, which share one
        // rectangle, only that one is visible.
        QCOMPARE(mainWindow->bannerController().picture(), 2);
        QVERIFY(mainWindow->bannerController().isRotating());
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(mainWindow->bannerPicture(i)->geometry(), Twips::rect(2160, 6000, 10050, 1350));
            QCOMPARE(mainWindow->bannerPicture(i)->isVisible(), i == 2);
        }
        // The document is still empty right after startUp. The view reports its document shown
        // only later, so this waits up to 30 s.
        QCOMPARE(mainWindow->document().bodyInnerHtml(), QString());
        WAIT_VERIFY(mainWindow->pageView()->isDocumentShown(), 30000);
    }

    void temporaryCopy_showsNeitherSplashNorMainWindow()
    {
        // Drops the window init started, then starts a new one named _lariton without the progress
        // callback. startUp ends at once and calls finishTempCopy once; neither the splash nor the
        // window is ever shown.
        cleanup();
        splashShows.shown = 0;
        splash = std::make_unique<SplashScreen>();
        mainWindow =
            std::make_unique<MainWindow>(*data, opener, notifier, FixturePages::loader(), WorkingFolder(folder.path()));
        QCOMPARE(mainWindow->startUp({program, "_lariton", {}}, *splash, starts), StartupOutcome::Ended);
        QCOMPARE(starts.finished, 1);
        QCOMPARE(splashShows.shown, 0);
        QVERIFY(!mainWindow->isVisible());
    }

    void earnPage_sponsorLinksOpenThroughARealView()
    {
        // Button 3 routes the page's clicks. The address recorded here must be unchanged after the
        // clicks below.
        press(3);
        const QString address = currentAddress(web());

        // AllPostSpon opens sponsors 6 to 10 and AllSpon opens 6 to 12. Each batch is waited for
        // up to 20 s and cleared before the next click.
        clickIn("AllPostSpon");
        WAIT_COMPARE(opener.opened, defaultSponsors(10), 20000);

        opener.opened.clear();
        clickIn("AllSpon");
        WAIT_COMPARE(opener.opened, defaultSponsors(12), 20000);

        // Every other link opens outside as on any page: a sponsor's own.
        opener.opened.clear();
        // wmmail-link opens one link, the sponsor at index 6, as an ordinary outside link would.
        clickIn("wmmail-link");
        QVERIFY(QTest::qWaitFor([&] { return !opener.opened.isEmpty(); }, 20000));
        QCOMPARE(opener.opened, defaultSponsors(6));
        opener.opened.clear();
        clickIn("AllPostSpon0", Spot::Start); // its text, before the link inside
        QCOMPARE(opener.opened, QStringList());
        QCOMPARE(currentAddress(web()), address);
        QVERIFY(web()->url().toString().startsWith("lariton://page/"));
    }

    // After button 3 has routed the document's clicks, the links of the other pages shown
    // in it still open outside.
    void afterButton3_theLinksOfOtherPagesStillOpen()
    {
        // Page 5 is shown after page 3 in the same document. Its more link opens the earnp
        // setting, and routing stays on.
        press(3);
        press(5);
        clickIn("more");
        QVERIFY(QTest::qWaitFor([&] { return !opener.opened.isEmpty(); }, 20000));
        QCOMPARE(opener.opened, QStringList{"http://" + lookupSetting(data->settings, "earnp")});
        QVERIFY(mainWindow->logic().pageArea().routesClicks());
    }

    void programsOwnEarnPage_opensItsSponsorsAndLandsInCurHtm()
    {
        cleanup();
        splash = std::make_unique<SplashScreen>();
        const QString curPath = folder.filePath("cur.htm");
        // Started again with ResourceStore::load, so the program's own earn.htm is shown and
        // written, not a fixture page.
        start(folder.path(), "lariton", ResourceStore::load);
        press(3);

        clickIn("AllSpon");
        WAIT_COMPARE(opener.opened, defaultSponsors(12), 20000);
        opener.opened.clear();
        clickIn("AllPostSpon");
        WAIT_COMPARE(opener.opened, defaultSponsors(10), 20000);
        opener.opened.clear();
        clickIn("AllPostSpon0", Spot::Start);
        QCOMPARE(opener.opened, QStringList());

        // cur.htm must hold earn.htm with its placeholders expanded from the current settings,
        // encoded as Cp1251 and ending with CRLF.
        QFile cur(curPath);
        QVERIFY(cur.open(QIODevice::ReadOnly));
        const QString page = expandPlaceholders(data->settings, *ResourceStore::loadText("earn.htm"));
        QCOMPARE(cur.readAll(), Cp1251::encode(page) + "\r\n");
    }

    void beforeButton3_clicksAreNotRouted()
    {
        // Page 1 is shown without button 3 ever having been pressed, so the same ids open nothing.
        press(1);
        clickIn("AllSpon");
        clickIn("AllPostSpon");
        QCOMPARE(opener.opened, QStringList());
    }

    void returnFromAnotherWindow_emptiesTheViewAndEndsRouting()
    {
        // Activating another window and then the main window again makes the view show a document
        // once more, this time empty: no element and no text in the body.
        press(3);
        QWidget other; // stands for the letter window
        other.show();
        QVERIFY(activateOnSharedDisplay(&other));
        QSignalSpy shown(mainWindow->pageView(), &PageView::documentShown);
        QVERIFY(activateOnSharedDisplay(mainWindow.get()));
        QVERIFY(shown.wait(30000));
        QCOMPARE(mainWindow->document().bodyInnerHtml(), QString());
        QCOMPARE(
            evaluate(web(), "document.body.getElementsByTagName('*').length + document.body.textContent.trim().length")
                .toInt(),
            0);

        // Routing ends with it. Page 1 clicks open nothing until button 3 is pressed again.
        press(1);
        clickIn("AllSpon");
        QCOMPARE(opener.opened, QStringList());

        press(3);
        clickIn("AllSpon");
        WAIT_COMPARE(opener.opened, defaultSponsors(12), 20000);
    }

    // A section button reached with the Tab key wears a black frame, not only a darker face.
    void focusedSectionButton_showsAFrame()
    {
        MenuButton *button = mainWindow->sectionButton(3);
        // A pixel one in from the left edge, half way down, where the frame is drawn. It must not
        // be black before the button has focus.
        const QPoint edge(1, button->height() / 2);
        QCOMPARE(button->grab().toImage().pixelColor(edge) == QColor(Qt::black), false);
        QVERIFY(activateOnSharedDisplay(mainWindow.get()));
        button->setFocus(Qt::TabFocusReason);
        if (!button->hasFocus())
            QSKIP("The windowing system gives this window no keyboard focus (Wayland without a seat)");
        QCOMPARE(button->grab().toImage().pixelColor(edge), QColor(Qt::black));
    }

    void returnFromAMessageBox_keepsThePage()
    {
        // A message box that is shown, closed, and followed by the main window becoming active
        // again leaves the page and its routing as they were. processEvents lets any activation
        // handling run before the checks.
        press(3);
        QMessageBox box;
        box.show();
        QVERIFY(activateOnSharedDisplay(&box));
        box.close();
        QVERIFY(activateOnSharedDisplay(mainWindow.get()));
        QCoreApplication::processEvents();
        QVERIFY(mainWindow->logic().pageArea().routesClicks());
        QVERIFY(!mainWindow->document().elementById("AllSpon").isNull());
    }

    void wizard_typedValueReachesTheStartButtonsHandler()
    {
        // Button 16 shows the wizard with earn pre-filled as filled. Typing X appends to it, and
        // clicking myproject hands earn=filledX to the hooks, logged once.
        press(16);
        QCOMPARE(evaluate(web(), "document.getElementById('earn').value").toString(), QString("filled"));
        QVERIFY(typeInto(web(), "earn", "X"));
        clickIn("myproject");
        WAIT_VERIFY(log.events.filter("start rebranding").size() == 1, 20000);
        QCOMPARE(log.events.filter("start rebranding").first(), QString("start rebranding earn=filledX"));
    }

    void settingWithMarkup_staysTextInTheView()
    {
        // A setting holding markup is shown as literal text on page 5: the text keeps the tags and
        // no b element is made.
        setSetting(data->settings, "earnp", "<b>жирно</b>");
        press(5);
        QCOMPARE(evaluate(web(), "document.getElementById('bonus').textContent").toString(), QString("<b>жирно</b>"));
        QCOMPARE(evaluate(web(), "document.getElementsByTagName('b').length").toInt(), 0);
    }

    void curHtmUnwritable_theViewStillShowsThePage()
    {
        cleanup();
        splash = std::make_unique<SplashScreen>();
        // A file where the working folder should be: it cannot be made.
        writeFile(folder.filePath("blocker"), "x");
        // Because the working folder is a plain file, cur.htm cannot be written. Over two page
        // shows exactly one notice is given, naming that path in native separators, and page 2 is
        // still shown.
        start(folder.filePath("blocker"));
        press(1);
        press(2);
        QCOMPARE(notifier.events.size(), 1);
        QVERIFY2(notifier.events.first().contains(QDir::toNativeSeparators(folder.filePath("blocker"))),
                 qPrintable(notifier.events.first()));
        QCOMPARE(evaluate(web(), "document.getElementById('name').textContent").toString(), QString("webmoney.htm"));
    }

    void button13_twice_byTheMouse()
    {
        // The first click stops the rotation and changes the caption; the second restarts it. Each
        // click gives one notice, in that order, and exactly one banner picture stays visible.
        QTest::mouseClick(mainWindow->sectionButton(13), Qt::LeftButton);
        QCOMPARE(mainWindow->sectionButton(13)->caption(), QString("Включить баннер>>>"));
        QVERIFY(!mainWindow->bannerController().isRotating());
        QTest::mouseClick(mainWindow->sectionButton(13), Qt::LeftButton);
        QCOMPARE(mainWindow->sectionButton(13)->caption(), QString("Выключить баннер>>"));
        QVERIFY(mainWindow->bannerController().isRotating());
        QCOMPARE(notifier.events,
                 (QStringList{"Переключение баннера остановлено!", "Переключение баннера возобновлено!"}));
        int visible = 0;
        for (int i = 0; i < 3; ++i)
            visible += mainWindow->bannerPicture(i)->isVisible() ? 1 : 0;
        QCOMPARE(visible, 1);
    }

    void hiddenWindow_bannerStandsStill()
    {
        // Hiding the window takes the banner off screen and stops its line timer; showing the
        // window again restarts both.
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow.get()));
        WAIT_VERIFY(mainWindow->bannerController().isOnScreen());
        mainWindow->hide(); // as the window system hides a minimised window
        WAIT_VERIFY(!mainWindow->bannerController().isOnScreen());
        QVERIFY(!mainWindow->bannerController().lineTimer().isActive());
        mainWindow->show();
        WAIT_VERIFY(mainWindow->bannerController().isOnScreen());
        QVERIFY(mainWindow->bannerController().lineTimer().isActive());
    }

    void linkButtons_openTheProjectLinks()
    {
        QTest::mouseClick(mainWindow->sectionButton(11), Qt::LeftButton);
        QTest::mouseClick(mainWindow->sectionButton(15), Qt::LeftButton);
        const ProjectSettings defaults = defaultProjectSettings();
        QCOMPARE(opener.opened, (QStringList{"http://" + lookupSetting(defaults, "soft"),
                                             "http://" + lookupSetting(defaults, "earn")}));
    }

    void letterWindow_madeAtTheFirstPress_shownBy8_hiddenByTheOthers()
    {
        // The letter window is not made until the first section button press. Button 13 makes it
        // hidden, button 8 shows it, a second press of 8 keeps the same window, and button 1 hides
        // it.
        LetterWindowOnDemand letter(data->settings, opener, notifier, WorkingFolder(folder.path()));
        mainWindow->setLetterWindow(&letter);
        QVERIFY(!letter.window());

        QTest::mouseClick(mainWindow->sectionButton(13), Qt::LeftButton);
        QVERIFY(letter.window());
        QVERIFY(!letter.window()->isVisible());

        QTest::mouseClick(mainWindow->sectionButton(8), Qt::LeftButton);
        QVERIFY(letter.window()->isVisible());
        QPointer<QWidget> first = letter.window();
        QTest::mouseClick(mainWindow->sectionButton(8), Qt::LeftButton);
        QVERIFY(letter.window()->isVisible());
        QCOMPARE(letter.window(), first.data());

        press(1);
        QVERIFY(!letter.window()->isVisible());
        // Unset because `letter` is a local destroyed at the end of the test, while the main
        // window lives on until cleanup.
        mainWindow->setLetterWindow(nullptr);
    }

    void closing_endsTheProgram()
    {
        // unloaded is counted right after close() with no wait, so it must be emitted during close
        // itself.
        QSignalSpy unloaded(mainWindow.get(), &MainWindow::unloaded);
        mainWindow->close();
        QCOMPARE(unloaded.size(), 1);
    }
};

LARITON_WEBENGINE_TEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
