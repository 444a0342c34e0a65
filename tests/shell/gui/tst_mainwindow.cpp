/*
 * Drives Form1 through a real web view. Each test gets a form freshly loaded by Form_Load over
 * fixture pages, with cur.htm at a path in a temporary folder, and checks what the recording
 * opener, notifier and wizard log saw. init builds ProgramData, SplashScreen and Form1 in that
 * order, and start() sets the wizard hooks before Form_Load. cleanup destroys the form before
 * deleting the splash window. The layout check takes its buttons from SectionButtons::all, and
 * tests needing another start call cleanup() and start() themselves.
 */
#include "FixturePages.h"
#include "ShellDoubles.h"

#include "ResourceStore.h"
#include "PageView.h"
#include "Placeholders.h"
#include "RebrandingStarts.h"
#include "BannerController.h"
#include "LetterWindow.h"
#include "LetterWindowOnDemand.h"
#include "MainWindow.h"
#include "MenuButton.h"
#include "ProgramData.h"
#include "SectionButtons.h"
#include "SplashScreen.h"
#include "Twips.h"
#include "PageViewDriver.h"
#include "RecordingLinkOpener.h"
#include "RecordingNotifier.h"
#include "TestSettings.h"
#include "WebEngineTestMain.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

#include <memory>

using namespace PageViewDriver;

namespace {

// Counts finishTempCopy calls for the _lariton start; completeFirstStart is left empty.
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
    // Once installed on the application in initTestCase, sees every object's events. Returning
    // false never stops an event from reaching its target.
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
    QTemporaryDir folder;
    QString program;
    EventLog log;
    std::unique_ptr<RecordingWizardHooks> hooks;
    RecordingLinkOpener opener;
    RecordingNotifier notifier;
    NoRebranding starts;
    SplashShowCounter splashShows;
    std::unique_ptr<ProgramData> data;
    std::unique_ptr<SplashScreen> splash;
    // Declared last, so it is destroyed before splash and data when the test object goes.
    std::unique_ptr<Form1> form;

    // curPath is the file path itself, not a folder. The hooks are set before Form_Load.
    void start(const QString &curPath, const QString &name = "lariton", PageLoader pages = FixturePages::loader())
    {
        form = std::make_unique<Form1>(*data, opener, notifier, std::move(pages), curPath);
        form->setWizardPageHooks(hooks.get());
        form->Form_Load({program, name, {}}, *splash, starts, [] { return 0.9; });
    }

    QWebEngineView *web() const { return form->WB()->webView(); }

    void press(int index)
    {
        // Spy first, click second, so a documentShown caused by the click is not missed.
        QSignalSpy shown(form->WB(), &PageView::documentShown);
        QTest::mouseClick(form->But(index), Qt::LeftButton);
        QVERIFY(shown.wait(30000));
    }

    // Clicks an element; whatever the click caused in the page has arrived when this returns.
    void clickIn(const QString &id, Spot spot = Spot::Centre)
    {
        QVERIFY2(clickElement(web(), id, spot), qPrintable(id));
        // Called for its wait only; the address it returns is dropped.
        currentAddress(web());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        program = folder.filePath("lariton");
        QFile file(program);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The program file only needs to exist; no test here runs it.
        file.write(QByteArray(100, 'x'));
        qApp->installEventFilter(&splashShows);
    }

    void init()
    {
        // The log is replaced whole rather than having its events cleared, and new hooks are made
        // over it.
        log = {};
        hooks = std::make_unique<RecordingWizardHooks>(log);
        opener.opened.clear();
        notifier.events.clear();
        splashShows.shown = 0;
        data = std::make_unique<ProgramData>();
        splash = std::make_unique<SplashScreen>();
        start(folder.filePath("cur.htm"));
    }

    void cleanup()
    {
        // The form goes before the splash window it used.
        form.reset();
        delete splash->window();
    }

    void startUp_showsTheMainWindowAsLaidOut()
    {
        // The running line is visible and empty until its first line, 3 s after the window was made.
        QVERIFY(form->Text4()->isVisible());
        QCOMPARE(form->Text4()->text(), QString());
        QVERIFY(form->isVisible());
        QCOMPARE(splashShows.shown, 1);
        QVERIFY(splash->window() && !splash->window()->isVisible());
        QCOMPARE(splash->window()->progress(), 100);
        QCOMPARE(form->windowTitle(), QString("Проект Ларитон. Версия 5.0.1."));
        QCOMPARE(form->size(), QSize(825, 535));

        // Every entry of SectionButtons::all is checked for place, size and colour. Button 15's
        // caption is built from the earn setting, so it is checked after the loop instead.
        for (const SectionButton &button : SectionButtons::all()) {
            const MenuButton *widget = form->But(button.index);
            QVERIFY(widget);
            QCOMPARE(widget->geometry(), Twips::rect(80, button.top, button.width, button.height));
            QCOMPARE(widget->faceColour(), QColor(button.colour.red, button.colour.green, button.colour.blue));
            if (button.index != 15)
                QCOMPARE(widget->caption(), button.caption);
        }
        QCOMPARE(form->But(15)->caption(), "Всё о проекте на " + lookupSetting(defaultProjectSettings(), "earn"));
        // Button 10 does not exist on the form.
        QVERIFY(!form->But(10));

        QCOMPARE(form->Frame2()->geometry(), Twips::rect(1560, 0, 10695, 5895));
        QCOMPARE(form->WB()->geometry(), Twips::rect(0, 120, 10695, 5775));
        QCOMPARE(form->Frame1()->geometry(), Twips::rect(2160, 7320, 10095, 615));
        QCOMPARE(form->Text4()->geometry(), Twips::rect(30, 120, 10020, 400));

        QCOMPARE(form->bannerController().X(), 2);
        QVERIFY(form->bannerController().Reclama());
        // Of the three banner pictures, which share one rectangle, only number 2 is visible at
        // start.
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(form->Image1(i)->geometry(), Twips::rect(2160, 6000, 10050, 1350));
            QCOMPARE(form->Image1(i)->isVisible(), i == 2);
        }
        // Empty right after Form_Load. The shown document arrives later and is waited for up to 30
        // s.
        QCOMPARE(form->document().bodyInnerHtml(), QString());
        QTRY_VERIFY_WITH_TIMEOUT(form->WB()->isDocumentShown(), 30000);
    }

    void imageIni_showsOnePicture_andIgnoresOtherNumbers()
    {
        // ImageIni(0) shows picture 0 and hides picture 2. Numbers outside 0 to 2, here 3 and -1,
        // change nothing, so picture 0 stays shown and picture 1 stays hidden.
        form->ImageIni(0);
        QVERIFY(form->Image1(0)->isVisible());
        QVERIFY(!form->Image1(2)->isVisible());
        form->ImageIni(3);
        form->ImageIni(-1);
        QVERIFY(form->Image1(0)->isVisible());
        QVERIFY(!form->Image1(1)->isVisible());
    }

    void temporaryCopy_showsNeitherSplashNorMainWindow()
    {
        // Drops the form init made and loads a new one as _lariton. Form_Load ends it at once,
        // finishTempCopy runs once and nothing is shown.
        cleanup();
        splashShows.shown = 0;
        splash = std::make_unique<SplashScreen>();
        form = std::make_unique<Form1>(*data, opener, notifier, FixturePages::loader(), folder.filePath("cur.htm"));
        QCOMPARE(form->Form_Load({program, "_lariton", {}}, *splash, starts), StartupOutcome::Ended);
        QCOMPARE(starts.finished, 1);
        QCOMPARE(splashShows.shown, 0);
        QVERIFY(!form->isVisible());
    }

    void earnPage_sponsorLinksOpenThroughARealView()
    {
        press(3);
        const QString address = currentAddress(web());

        // With button 3 pressed, AllPostSpon opens sponsors 6 to 10 and AllSpon opens 6 to 12,
        // each waited for up to 20 s.
        clickIn("AllPostSpon");
        QTRY_COMPARE_WITH_TIMEOUT(opener.opened, defaultSponsors(10), 20000);

        opener.opened.clear();
        clickIn("AllSpon");
        QTRY_COMPARE_WITH_TIMEOUT(opener.opened, defaultSponsors(12), 20000);

        opener.opened.clear();
        clickIn("wmmail-link");
        clickIn("AllPostSpon0", Spot::Start); // its text, before the link inside
        QCOMPARE(opener.opened, QStringList());
        QCOMPARE(currentAddress(web()), address);
        QVERIFY(web()->url().toString().startsWith("lariton://page/"));
    }

    void programsOwnEarnPage_opensItsSponsorsAndLandsInCurHtm()
    {
        cleanup();
        splash = std::make_unique<SplashScreen>();
        const QString curPath = folder.filePath("cur.htm");
        // Uses the real resources through ResourceStore::load instead of fixture pages.
        start(curPath, "lariton", ResourceStore::load);
        press(3);

        clickIn("AllSpon");
        QTRY_COMPARE_WITH_TIMEOUT(opener.opened, defaultSponsors(12), 20000);
        opener.opened.clear();
        clickIn("AllPostSpon");
        QTRY_COMPARE_WITH_TIMEOUT(opener.opened, defaultSponsors(10), 20000);
        opener.opened.clear();
        clickIn("AllPostSpon0", Spot::Start);
        QCOMPARE(opener.opened, QStringList());

        // cur.htm must hold earn.htm with its placeholders filled from MyLink, in Cp1251, followed
        // by CRLF.
        QFile cur(curPath);
        QVERIFY(cur.open(QIODevice::ReadOnly));
        const QString page = expandPlaceholders(data->tables.MyLink, *ResourceStore::loadText("earn.htm"));
        QCOMPARE(cur.readAll(), Cp1251::encode(page) + "\r\n");
    }

    void beforeButton3_clicksAreNotRouted()
    {
        // Button 3 has not been pressed yet: the sponsor ids are on the page but open nothing.
        press(1);
        clickIn("AllSpon");
        clickIn("AllPostSpon");
        QCOMPARE(opener.opened, QStringList());
    }

    void returnFromAnotherWindow_emptiesTheViewAndEndsRouting()
    {
        press(3);
        QWidget other; // stands for the letter window
        other.show();
        // Switching to another window and back makes the view show an empty document, with no
        // element and no text.
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QSignalSpy shown(form->WB(), &PageView::documentShown);
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QVERIFY(shown.wait(30000));
        QCOMPARE(form->document().bodyInnerHtml(), QString());
        QCOMPARE(evaluate(web(), "document.body.getElementsByTagName('*').length + document.body.textContent.trim().length").toInt(), 0);

        // Routing is gone too, until button 3 is pressed again.
        press(1);
        clickIn("AllSpon");
        QCOMPARE(opener.opened, QStringList());

        press(3);
        clickIn("AllSpon");
        QTRY_COMPARE_WITH_TIMEOUT(opener.opened, defaultSponsors(12), 20000);
    }

    void returnFromAMessageBox_keepsThePage()
    {
        // A message box that is shown and closed leaves the page and routing in place once the
        // form is active again. processEvents lets activation handling finish first.
        press(3);
        QMessageBox box;
        box.show();
        box.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        box.close();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCoreApplication::processEvents();
        QVERIFY(form->logic().pageArea().routesClicks());
        QVERIFY(!form->document().elementById("AllSpon").isNull());
    }

    void wizard_typedValueReachesTheStartButtonsHandler()
    {
        // The wizard's earn field starts as filled. X typed after it reaches the start handler as
        // filledX, logged once.
        press(16);
        QCOMPARE(evaluate(web(), "document.getElementById('earn').value").toString(), QString("filled"));
        QVERIFY(typeInto(web(), "earn", "X"));
        clickIn("myproject");
        QTRY_VERIFY_WITH_TIMEOUT(log.events.filter("start rebranding").size() == 1, 20000);
        QCOMPARE(log.events.filter("start rebranding").first(), QString("start rebranding earn=filledX"));
    }

    void settingWithMarkup_staysTextInTheView()
    {
        // Markup in a setting stays text on page 5: the tags are shown and no b element exists.
        setSetting(data->tables.MyLink, "earnp", "<b>жирно</b>");
        press(5);
        QCOMPARE(evaluate(web(), "document.getElementById('bonus').textContent").toString(), QString("<b>жирно</b>"));
        QCOMPARE(evaluate(web(), "document.getElementsByTagName('b').length").toInt(), 0);
    }

    void curHtmUnwritable_theViewStillShowsThePage()
    {
        cleanup();
        splash = std::make_unique<SplashScreen>();
        // cur.htm in a folder that does not exist cannot be written. Two pages shown give one
        // notice naming cur.htm, and page 2 still shows.
        start(folder.filePath("missing/cur.htm"));
        press(1);
        press(2);
        QCOMPARE(notifier.events.size(), 1);
        QVERIFY(notifier.events.first().contains("cur.htm"));
        QCOMPARE(evaluate(web(), "document.getElementById('name').textContent").toString(), QString("webmoney.htm"));
    }

    void button13_twice_byTheMouse()
    {
        // One click stops the banner and the next resumes it, with caption and notices following.
        // One banner picture is visible at the end.
        QTest::mouseClick(form->But(13), Qt::LeftButton);
        QCOMPARE(form->But(13)->caption(), QString("Включить баннер>>>"));
        QVERIFY(!form->bannerController().Reclama());
        QTest::mouseClick(form->But(13), Qt::LeftButton);
        QCOMPARE(form->But(13)->caption(), QString("Выключить баннер>>"));
        QVERIFY(form->bannerController().Reclama());
        QCOMPARE(notifier.events,
                 (QStringList{"Переключение баннера остановлено!", "Переключение баннера возобновлено!"}));
        int visible = 0;
        for (int i = 0; i < 3; ++i)
            visible += form->Image1(i)->isVisible() ? 1 : 0;
        QCOMPARE(visible, 1);
    }

    void linkButtons_openTheProjectLinks()
    {
        QTest::mouseClick(form->But(11), Qt::LeftButton);
        QTest::mouseClick(form->But(15), Qt::LeftButton);
        const ProjectSettings defaults = defaultProjectSettings();
        QCOMPARE(opener.opened,
                 (QStringList{"http://" + lookupSetting(defaults, "soft"), "http://" + lookupSetting(defaults, "earn")}));
    }

    void letterWindow_madeAtTheFirstPress_shownBy8_hiddenByTheOthers()
    {
        // Made only at the first section button press: 13 makes it hidden, 8 shows it and keeps it
        // on a second press, and 1 hides it.
        LetterWindowOnDemand letter(data->tables.MyLink, opener, notifier, folder.path());
        form->setLetterWindow(&letter);
        QVERIFY(!letter.window());

        QTest::mouseClick(form->But(13), Qt::LeftButton);
        QVERIFY(letter.window());
        QVERIFY(!letter.window()->isVisible());

        QTest::mouseClick(form->But(8), Qt::LeftButton);
        QVERIFY(letter.window()->isVisible());
        QPointer<QWidget> first = letter.window();
        QTest::mouseClick(form->But(8), Qt::LeftButton);
        QVERIFY(letter.window()->isVisible());
        QCOMPARE(letter.window(), first.data());

        press(1);
        QVERIFY(!letter.window()->isVisible());
        // Cleared because the local `letter` is destroyed at the end of the test, while the form
        // lasts until cleanup.
        form->setLetterWindow(nullptr);
    }

    void closing_endsTheProgram()
    {
        QSignalSpy unloaded(form.get(), &Form1::unloaded);
        // unloaded is counted straight after close(), with no waiting.
        form->close();
        QCOMPARE(unloaded.size(), 1);
    }
};

LARITON_WEBENGINE_TEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
