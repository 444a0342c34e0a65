/*
 * Drives a real SiteWindow, with its logic, preview and help views, the way a participant would:
 * clicks, key presses, drop-down picks and palette cells. After each action it checks the widgets,
 * the design the logic holds, the signals the window emits, the messages the notifier recorded,
 * and the preview page through JavaScript evaluated in it. init builds and shows a new window for
 * every slot and waits for the preview document; cleanup destroys that window. The temporary
 * folder, settings, notifier and current-page file are members shared by all slots. Panes other
 * than the first are built only when first shown, so the helpers look controls up by object name
 * when they are used.
 */
#include "CurrentPageFile.h"
#include "PageView.h"
#include "ColourConversions.h"
#include "SiteConstructor.h"
#include "ColourSwatch.h"
#include "FaceButton.h"
#include "SitePanes.h"
#include "SiteWindow.h"
#include "KeyTyping.h"
#include "PageViewDriver.h"
#include "RecordingNotifier.h"
#include "TestSettings.h"
#include "WebEngineTestMain.h"
#include "WindowActivation.h"
#include "Wait.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QWebEngineView>

#include <memory>

using PageViewDriver::evaluate;

// The constructor window with its real logic and page views: what the participant does
// reaches the logic, and what the logic does shows in the window and the preview.
class SiteWindowTest final : public QObject {
    Q_OBJECT

private:
    // Temporary working folder shared by every slot. Its path is given to the current-page file
    // and to each window, and the compile test writes its site folder inside it.
    QTemporaryDir folder;
    ProjectSettings settings = defaultProjectSettings();
    // Records each message the window reports in events and hands out preset answers. The close
    // tests fill answers before they call close().
    RecordingNotifier notifier;
    // Declared after folder and notifier because it is built from both, and members are
    // initialised in declaration order.
    CurrentPageFile currentPage{WorkingFolder(folder.path()), notifier};
    // Owned here so that init can rebuild the window and cleanup can destroy it before the next
    // slot.
    std::unique_ptr<SiteWindow> window;

    // Finds a descendant by object name; findChild searches recursively by default. When the name
    // is absent it logs a warning and returns null, so the failing check in the caller shows which
    // control was missing. T defaults to QWidget.
    template <typename T = QWidget>
    T *child(const QString &name) const
    {
        T *found = window->findChild<T *>(name);
        if (!found)
            qWarning("no control %s", qPrintable(name));
        return found;
    }

    QWebEngineView *preview() const { return window->preview().webView(); }

    // Runs the script in the preview page through PageViewDriver::evaluate and returns its result.
    QVariant inPreview(const QString &script) const { return evaluate(preview(), script); }

    // Clicks a control by name as a mouse would. A failed QVERIFY here returns only from this
    // helper, but Qt Test still marks the running test as failed.
    void click(const QString &name)
    {
        QWidget *widget = child(name);
        QVERIFY(widget);
        // A hidden control is not clicked, so a step on the wrong pane fails here instead of
        // acting unseen.
        QVERIFY(widget->isVisible());
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    }

    // Picks `entry` from a list's drop-down as the participant does.
    void choose(const QString &list, const QString &entry)
    {
        auto *combo = child<QComboBox>(list);
        QVERIFY(combo);
        // findText matches exactly and case-sensitively by default, so "6" does not pick "16".
        const int index = combo->findText(entry);
        QVERIFY(index >= 0);
        combo->showPopup();
        QAbstractItemView *items = combo->view();
        // The popup opens asynchronously on some platforms, so this waits until its list is
        // visible before measuring rows.
        WAIT_VERIFY(items->isVisible());
        // The entry may lie below the rows shown in the popup. Scrolling first keeps visualRect
        // inside the viewport, so the click lands on it.
        items->scrollTo(items->model()->index(index, 0));
        const QRect place = items->visualRect(items->model()->index(index, 0));
        QTest::mouseClick(items->viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
        // The popup closing confirms that the click was taken as a choice.
        WAIT_VERIFY(!items->isVisible());
    }

    // Used after anything that reloads the preview, with a limit of 30000 passed to WAIT_VERIFY.
    void waitForPreview() { WAIT_VERIFY(window->preview().isDocumentShown(), 30000); }

private slots:
    void init()
    {
        // Each slot checks only the messages it caused, so the previous slot's messages are
        // dropped first.
        notifier.events.clear();
        window = std::make_unique<SiteWindow>(settings, notifier, currentPage, WorkingFolder(folder.path()));
        window->show();
        // Exposure must come before the preview wait, and both must come before any slot evaluates
        // script in the page.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        waitForPreview();
    }

    void cleanup() { window.reset(); }

    void opensOnTheTemplatesDesign()
    {
        QCOMPARE(window->objectName(), QString("frmSite"));
        QCOMPARE(window->windowTitle(), QString("Конструктор Сайтов Проекта Ларитон"));
        QCOMPARE(window->size(), QSize(822, 538));
        QCOMPARE(window->palette().color(QPalette::Window), QColor(192, 192, 192));
        QCOMPARE(window->windowModality(), Qt::NonModal);
        QVERIFY(window->isWindow());
        // The preview and the help view share one geometry; the help is stacked over the preview
        // and hidden until its tab is chosen.
        QCOMPARE(child("WB")->geometry(), QRect(0, 0, 825, 369));
        QCOMPARE(child("WBhelp")->geometry(), QRect(0, 0, 825, 369));
        QVERIFY(child("WB")->isVisible());
        QVERIFY(!child("WBhelp")->isVisible());
        const QWidget *palette = window->findChild<QWidget *>("Frame1"); // made when first opened
        // Passes whether the palette has not been built yet or exists but is hidden.
        QVERIFY(!palette || !palette->isVisible());
        QVERIFY(child("frmOpt_0")->isVisible());
        // Each of the other pane frames, frmOpt_1 to frmOpt_7, is looked up and must be hidden.
        for (int pane = 1; pane < 8; ++pane)
            QVERIFY(!child(QStringLiteral("frmOpt_%1").arg(pane))->isVisible());

        const QString heading = window->logic().design().headingText;
        QVERIFY(!heading.isEmpty());
        // boxText reads back through the window, and the preview's heading element and title carry
        // the same text.
        QCOMPARE(window->boxText(SiteTextBox::HeadingText), heading);
        QCOMPARE(inPreview("document.getElementById('Nazva').textContent").toString(), heading);
        QCOMPARE(inPreview("document.querySelector('title').textContent").toString(), heading);
        QCOMPARE(child<QComboBox>("Combo1_0")->currentText(), QString("42"));
        QCOMPARE(child<QComboBox>("Combo1_1")->currentText(), QString("10"));
        // hexToColourNumber turns the design's hex string into the numeric form the swatch stores,
        // so the two numbers compare directly.
        QCOMPARE(child<ColourSwatch>("Label3_0")->colour(), hexToColourNumber("#000080"));
        // The other panes' controls, as their tabs show them.
        click("BB_1");
        QCOMPARE(child<QComboBox>("Combo1_2")->currentText(), QString("4"));
        click("BB_2");
        QCOMPARE(child<QComboBox>("Combo1_3")->currentText(), QString("4"));
        click("BB_5");
        QCOMPARE(child<QComboBox>("Combo1_4")->currentText(), QString("6"));
        QCOMPARE(child<ColourSwatch>("Label3_6")->colour(), hexToColourNumber("#DEE0E9"));
        // Building panes and loading the page report nothing to the participant.
        QVERIFY(notifier.events.isEmpty());
        // The help page, with its placeholders filled, loaded when its tab is first chosen.
        QVERIFY(!window->help().isDocumentShown());
        click("BB_8");
        WAIT_VERIFY(window->help().isDocumentShown(), 30000);
        const QString help = evaluate(window->help().webView(), "document.body.textContent").toString();
        // On failure, the message shows the first 200 characters of the body.
        QVERIFY2(help.contains("ПОМОЩЬ ПО СОЗДАНИЮ САЙТОВ"), qPrintable(help.left(200)));
        QVERIFY(!help.contains("%EARN%"));
    }

    // The window is on the screen before its controls are made; its first picture already
    // shows the tab row and the first pane holding the design's values, never the
    // controls' first texts or an empty pane.
    void firstPicture_showsTheDesignsValues()
    {
        // Snapshot taken during the window's first paint: which controls were visible, and what
        // the heading, the two lists and the two swatches showed.
        struct Seen {
            bool painted = false;
            QStringList visible;
            QString heading, size, glow;
            std::int32_t colour = 0, glowColour = 0;
        };
        // Installed as an application-wide event filter for this test only. window is a QPointer,
        // so it becomes null if the watched window is destroyed.
        class FirstPaint final : public QObject {
        public:
            Seen seen;
            QPointer<QWidget> window;

        protected:
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                // Acts only on the first paint event of the top-level window itself; later paints
                // and child paints are ignored.
                if (event->type() == QEvent::Paint && window && watched == window && !seen.painted) {
                    seen.painted = true;
                    // Names are appended in this order, which is why the expected list below uses
                    // the same order.
                    for (const char *name : {"BB_0", "BB_8", "frmOpt_0", "Text1_0", "Combo1_0", "Label3_1"}) {
                        const auto *control = window->findChild<QWidget *>(name);
                        if (control && control->isVisible())
                            seen.visible << QString::fromLatin1(name);
                    }
                    if (auto *heading = window->findChild<QPlainTextEdit *>("Text1_0"))
                        seen.heading = heading->toPlainText();
                    if (auto *size = window->findChild<QComboBox *>("Combo1_0"))
                        seen.size = size->currentText();
                    if (auto *glow = window->findChild<QComboBox *>("Combo1_1"))
                        seen.glow = glow->currentText();
                    if (auto *swatch = window->findChild<ColourSwatch *>("Label3_0"))
                        seen.colour = swatch->colour();
                    if (auto *swatch = window->findChild<ColourSwatch *>("Label3_1"))
                        seen.glowColour = swatch->colour();
                }
                // Passes the event on unconsumed, so painting proceeds normally.
                return QObject::eventFilter(watched, event);
            }
        } firstPaint;
        // A second window, apart from the one built in init, so its very first paint can be
        // watched from before show().
        auto other = std::make_unique<SiteWindow>(settings, notifier, currentPage, WorkingFolder(folder.path()));
        QVERIFY(!other->findChild<QWidget *>("Text1_0")); // nothing before it is shown
        firstPaint.window = other.get();
        QCoreApplication::instance()->installEventFilter(&firstPaint);
        other->show();
        QVERIFY(QTest::qWaitForWindowExposed(other.get()));
        WAIT_VERIFY(firstPaint.seen.painted);
        // The filter is removed before the long preview wait, so it no longer sees every event.
        QCoreApplication::instance()->removeEventFilter(&firstPaint);
        WAIT_VERIFY(other->preview().isDocumentShown(), 30000);

        const Seen &seen = firstPaint.seen;
        const SiteDesign &design = other->logic().design();
        QCOMPARE(seen.visible, QStringList({"BB_0", "BB_8", "frmOpt_0", "Text1_0", "Combo1_0", "Label3_1"}));
        // The design's heading must differ from the control's initial text; otherwise the
        // comparison below could not tell the design's value from that initial text.
        QVERIFY(design.headingText != SitePanes::firstText(SiteTextBox::HeadingText));
        QCOMPARE(seen.heading, design.headingText);
        QCOMPARE(seen.size, design.headingSize);
        QCOMPARE(seen.glow, design.glowStrength);
        QCOMPARE(seen.colour, hexToColourNumber(design.headingColour));
        QCOMPARE(seen.glowColour, hexToColourNumber(design.glowColour));
        QVERIFY(notifier.events.isEmpty());
    }

    // A pane other than the first is made when its tab is first chosen: until then none of
    // its controls exists; then each holds the design's value, and nothing was reported.
    void pane_madeWhenFirstShown_holdsTheDesign_data()
    {
        // Each row gives a pane index and the controls that pane builds. The matching tab is BB_
        // followed by that index.
        QTest::addColumn<int>("pane");
        QTest::addColumn<QStringList>("controls");
        QTest::newRow("main text") << 1 << QStringList{"Text1_1", "Combo1_2", "Label3_2"};
        QTest::newRow("additional text") << 2 << QStringList{"Text1_2", "Combo1_3", "Label3_3"};
        QTest::newRow("personal") << 3 << QStringList{"Text2_0", "Text2_1"};
        QTest::newRow("meta") << 4 << QStringList{"Text1_4", "Text1_3"};
        QTest::newRow("design") << 5 << QStringList{"Label3_6", "Label3_4", "Combo1_4", "Label3_7"};
        QTest::newRow("buttons") << 6 << QStringList{"Text1_5",   "Text1_6",   "Combo1_5",   "Label3_8",   "Label3_9",
                                                     "Label3_10", "Label3_11", "Command1_1", "Command1_4", "Label1_6"};
        QTest::newRow("compile") << 7 << QStringList{"Text1_8", "Command3"};
    }

    void pane_madeWhenFirstShown_holdsTheDesign()
    {
        QFETCH(int, pane);
        QFETCH(QStringList, controls);
        // None of the pane's controls may exist before its tab is clicked.
        for (const QString &name : controls)
            QVERIFY2(!window->findChild<QWidget *>(name), qPrintable(name));
        // What the window reads back before the pane is made is what the logic put in.
        const SiteDesign &design = window->logic().design();
        // These read-backs cover controls not built yet, so the window keeps their values apart
        // from the widgets.
        QCOMPARE(window->boxText(SiteTextBox::MainText), design.mainText);
        QCOMPARE(window->boxText(SiteTextBox::Keywords), design.keywords);
        QCOMPARE(window->boxText(SiteTextBox::FolderName), QString("Проект-1"));
        QCOMPARE(window->listText(SiteSizeList::FrameBorder), design.frameBorder);
        QCOMPARE(window->swatchColour(SiteSwatch::Background), hexToColourNumber(design.background));

        // The spies show that filling the new controls with the design's values does not report
        // them as the participant's edits or choices.
        QSignalSpy edited(window.get(), &SiteWindow::textEdited);
        QSignalSpy chosen(window.get(), &SiteWindow::sizeChosen);
        click(QStringLiteral("BB_%1").arg(pane));
        for (const QString &name : controls) {
            QWidget *control = child(name);
            QVERIFY2(control && control->isVisible(), qPrintable(name));
        }
        QCOMPARE(edited.size(), 0);
        QCOMPARE(chosen.size(), 0);
        // Button 1 is the button selected when the buttons pane first opens, as Label1_6 shows.
        const AdvertisingButton &first = design.button(1);
        const QMap<QString, QString> texts{{"Text1_1", design.mainText},
                                           {"Text1_2", design.extraText},
                                           {"Text2_0", design.email},
                                           {"Text2_1", design.downloadLink},
                                           {"Text1_4", design.keywords},
                                           {"Text1_3", design.description},
                                           {"Text1_5", first.text},
                                           {"Text1_6", first.link},
                                           {"Text1_8", "Проект-1"},
                                           {"Combo1_2", design.mainTextSize},
                                           {"Combo1_3", design.extraTextSize},
                                           {"Combo1_4", design.frameBorder},
                                           {"Combo1_5", first.textSize},
                                           {"Label1_6", "7. Рекламная кнопка-1."}};
        const QMap<QString, QString> colours{
            {"Label3_2", design.mainTextColour},  {"Label3_3", design.extraTextColour},
            {"Label3_6", design.background},      {"Label3_4", design.frameColourLight},
            {"Label3_7", design.frameColourDark}, {"Label3_8", first.textColour},
            {"Label3_9", first.buttonColour},     {"Label3_10", first.darkEdge},
            {"Label3_11", first.lightEdge}};
        // Each control is compared by its type. ColourSwatch is tried before QLabel, so a swatch
        // is compared by colour. A name missing from a map compares against an empty string, and
        // controls of none of these types, such as FaceButton, are checked separately below.
        for (const QString &name : controls) {
            QWidget *control = child(name);
            if (auto *line = qobject_cast<QLineEdit *>(control))
                QCOMPARE(line->text(), texts.value(name));
            else if (auto *several = qobject_cast<QPlainTextEdit *>(control))
                QCOMPARE(several->toPlainText(), texts.value(name));
            else if (auto *list = qobject_cast<QComboBox *>(control))
                QCOMPARE(list->currentText(), texts.value(name));
            else if (auto *swatch = qobject_cast<ColourSwatch *>(control))
                QCOMPARE(swatch->colour(), hexToColourNumber(colours.value(name)));
            else if (auto *label = qobject_cast<QLabel *>(control))
                QCOMPARE(label->text(), texts.value(name));
        }
        if (pane == 6) {
            // The selected button's selector shows 0x00C000 and the unselected ones 0xC0FFC0, as
            // in the selector test further down.
            QCOMPARE(child<FaceButton>("Command1_1")->face(), 0x00C000u);
            QCOMPARE(child<FaceButton>("Command1_4")->face(), 0xC0FFC0u);
        }
        // Building a pane from the design leaves nothing to be saved.
        QVERIFY(!window->logic().hasUnwrittenChanges());
    }

    // What the program puts into a pane not made yet shows when it is; the participant's
    // edits on the pane made then reach the logic and the preview, as on the first pane.
    void paneNotMadeYet_takesEditsBeforeAndAfter()
    {
        QVERIFY(!window->findChild<QWidget *>("Text2_0"));
        QVERIFY(!window->findChild<QWidget *>("Combo1_4"));
        QSignalSpy edited(window.get(), &SiteWindow::textEdited);
        QSignalSpy chosen(window.get(), &SiteWindow::sizeChosen);
        window->setBoxText(SiteTextBox::Email, "me@example.org");
        // Two sets in a row must leave only the second value for the pane to show later.
        window->setBoxText(SiteTextBox::Email, "you@example.org"); // the last one counts
        window->setListText(SiteSizeList::FrameBorder, "9");
        window->setSwatchColour(SiteSwatch::FrameDark, 0x123456);
        QCOMPARE(window->boxText(SiteTextBox::Email), QString("you@example.org"));
        QCOMPARE(window->listText(SiteSizeList::FrameBorder), QString("9"));
        QCOMPARE(window->swatchColour(SiteSwatch::FrameDark), 0x123456);

        // The pane is built now and must take the value stored while it did not exist.
        click("BB_3");
        QCOMPARE(child<QLineEdit>("Text2_0")->text(), QString("you@example.org"));
        QCOMPARE(window->boxText(SiteTextBox::Email), QString("you@example.org"));
        click("BB_5");
        QCOMPARE(child<QComboBox>("Combo1_4")->currentText(), QString("9"));
        QCOMPARE(child<ColourSwatch>("Label3_7")->colour(), 0x123456);
        // Neither the program's sets nor building the panes count as participant edits.
        QCOMPARE(edited.size(), 0);
        QCOMPARE(chosen.size(), 0);

        click("BB_6");
        // The participant's own edits, after.
        click("Command1_2");
        QCOMPARE(child<QLabel>("Label1_6")->text(), QString("7. Рекламная кнопка-2."));
        auto *caption = child<QLineEdit>("Text1_5");
        caption->setFocus();
        // Selecting all first makes the typing replace the caption instead of appending to it.
        caption->selectAll();
        typeText(caption, "Купить");
        // The second argument of textEdited carries the box's full new text.
        QCOMPARE(edited.last().at(1).toString(), QString("Купить"));
        QCOMPARE(window->logic().design().button(2).text, QString("Купить"));
        choose("Combo1_5", "6");
        QCOMPARE(window->logic().design().button(2).textSize, QString("6"));
        // A size choice rebuilds the preview, so the page is waited for before the palette is
        // used.
        waitForPreview();
        // The palette, made when first opened, colours a swatch of the new pane.
        click("Label3_9");
        QVERIFY(child("Frame1")->isVisible());
        click("Label1_13");
        QVERIFY(!child("Frame1")->isVisible());
        // The swatch shows the cell's colour, and the logic stores it as an upper-case hex string.
        QCOMPARE(child<ColourSwatch>("Label3_9")->shownColour(), QColor(0xFF, 0xC0, 0xC0));
        QCOMPARE(window->logic().design().button(2).buttonColour, QString("#FFC0C0"));
    }

    // Typing goes to the logic and shows in the preview at once, in the page shown.
    void typing_showsInThePreviewWithoutANewLoad_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("script");
        // Markup and an ampersand are typed so that textContent equal to the typed text shows it
        // went in as literal text, not parsed HTML.
        QTest::newRow("heading and title")
            << "BB_0"
            << "Text1_0"
            << "<b>Мой & сайт</b>"
            << "document.getElementById('Nazva').textContent + '|' + document.querySelector('title').textContent";
        QTest::newRow("main text") << "BB_1"
                                   << "Text1_1"
                                   << "Основной"
                                   << "document.getElementById('YourText1').textContent";
        // The address must appear both as the first link's text and as the mailto target of the
        // fourth link.
        QTest::newRow("e-mail in both anchors") << "BB_3"
                                                << "Text2_0"
                                                << "me@example.org"
                                                << "document.links[0].textContent + '|' + document.links[3].href";
        QTest::newRow("keywords") << "BB_4"
                                  << "Text1_4"
                                  << "ключ"
                                  << "document.querySelector('meta[name=keywords]').content";
    }

    void typing_showsInThePreviewWithoutANewLoad()
    {
        QFETCH(QString, tab);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, script);
        // A script variable set now survives only while the same document stays loaded, which
        // proves no reload happened.
        inPreview("window.laritonTestMarker = 'same page'");
        // Counts any navigation the edit might start; none is expected.
        QSignalSpy loads(preview()->page(), &QWebEnginePage::loadStarted);
        QSignalSpy edited(window.get(), &SiteWindow::textEdited);
        click(tab);
        QWidget *edit = child(box);
        QVERIFY(edit->isVisible());
        edit->setFocus();
        // Ctrl+A then Delete empties the box, which itself reports one edit. For "ключ" that gives
        // 4 key edits plus 1 clearing edit, so 5 signals.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        typeText(edit, typed);
        QCOMPARE(edited.size(), typed.size() + 1); // every keystroke, and the clearing
        QCOMPARE(edited.last().at(1).toString(), typed);

        const QString shown = inPreview(script).toString();
        // The page update may arrive after the key events, so this waits up to 20000 for the typed
        // text to appear.
        WAIT_VERIFY(inPreview(script).toString().contains(typed), 20000);
        // The heading row checks both elements carry the typed text: "<b>Мой & сайт</b>|<b>Мой &
        // сайт</b>".
        if (box == QLatin1String("Text1_0"))
            QCOMPARE(inPreview(script).toString(), typed + '|' + typed);
        if (box == QLatin1String("Text2_0"))
            QCOMPARE(inPreview(script).toString(), typed + "|mailto:" + typed);
        Q_UNUSED(shown);
        QCOMPARE(loads.size(), 0);
        QCOMPARE(inPreview("window.laritonTestMarker").toString(), QString("same page"));
    }

    void textsPutInByTheProgram_reportNothing()
    {
        QSignalSpy edited(window.get(), &SiteWindow::textEdited);
        QSignalSpy chosen(window.get(), &SiteWindow::sizeChosen);
        // All ten boxes are set, including those on panes not built yet, and each reads back at
        // once.
        for (SiteTextBox box :
             {SiteTextBox::HeadingText, SiteTextBox::MainText, SiteTextBox::ExtraText, SiteTextBox::Description,
              SiteTextBox::Keywords, SiteTextBox::ButtonCaption, SiteTextBox::ButtonLink, SiteTextBox::FolderName,
              SiteTextBox::Email, SiteTextBox::DownloadLink}) {
            window->setBoxText(box, QStringLiteral("от программы"));
            QCOMPARE(window->boxText(box), QString("от программы"));
        }
        window->setListText(SiteSizeList::HeadingSize, "72");
        QCOMPARE(window->listText(SiteSizeList::HeadingSize), QString("72"));
        // Text the program puts in never raises textEdited or sizeChosen.
        QCOMPARE(edited.size(), 0);
        QCOMPARE(chosen.size(), 0);
    }

    // The keyboard steps from the size shown, and the drop-down opens on it, in every list.
    void sizeList_startsAtTheShownSize_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stepped");
        // Each row gives the size shown first and the entry one key step away. For example, Down
        // from 42 gives 48, so the entries are not consecutive numbers.
        QTest::newRow("heading size, Down") << "BB_0"
                                            << "Combo1_0" << int(Qt::Key_Down) << "42"
                                            << "48";
        QTest::newRow("glow, Down") << "BB_0"
                                    << "Combo1_1" << int(Qt::Key_Down) << "10"
                                    << "11";
        QTest::newRow("main text, Up") << "BB_1"
                                       << "Combo1_2" << int(Qt::Key_Up) << "4"
                                       << "3";
        QTest::newRow("additional text, Down") << "BB_2"
                                               << "Combo1_3" << int(Qt::Key_Down) << "4"
                                               << "5";
        QTest::newRow("frame, Up") << "BB_5"
                                   << "Combo1_4" << int(Qt::Key_Up) << "6"
                                   << "5";
        QTest::newRow("button caption, Down") << "BB_6"
                                              << "Combo1_5" << int(Qt::Key_Down) << "2"
                                              << "3";
    }

    void sizeList_startsAtTheShownSize()
    {
        QFETCH(QString, tab);
        QFETCH(QString, list);
        QFETCH(int, key);
        QFETCH(QString, shown);
        QFETCH(QString, stepped);
        click(tab);
        auto *combo = child<QComboBox>(list);
        QCOMPARE(combo->currentText(), shown);
        combo->showPopup();
        WAIT_VERIFY(combo->view()->isVisible());
        // The popup's current row must be the shown size; it is read before the popup is hidden.
        const QString highlighted = combo->view()->currentIndex().data().toString();
        combo->hidePopup();
        WAIT_VERIFY(!combo->view()->isVisible());
        QCOMPARE(highlighted, shown);

        QSignalSpy chosen(window.get(), &SiteWindow::sizeChosen);
        combo->setFocus();
        // One arrow key steps to the neighbouring entry and reports the choice once, with the new
        // size as the signal's second argument.
        QTest::keyClick(combo, Qt::Key(key));
        QCOMPARE(combo->currentText(), stepped);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.at(0).at(1).toString(), stepped);
        // The choice rebuilds the preview, so the page is waited for before the window is
        // destroyed.
        waitForPreview();
    }

    // What is typed into a list's box: an entry is chosen with Enter; anything else, or an
    // entry not confirmed, goes back to the size the page has.
    void sizeTypedIntoAList_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enter");
        QTest::addColumn<QString>("shown");
        // Only an existing entry confirmed with Enter is taken. Every other row expects the
        // heading size to return to 42.
        QTest::newRow("an entry, Enter") << "72" << true << "72";
        QTest::newRow("not an entry, Enter") << "73" << true << "42";
        QTest::newRow("not a number, Enter") << "abc" << true << "42";
        QTest::newRow("an entry, box left") << "72" << false << "42";
        QTest::newRow("not an entry, box left") << "500" << false << "42";
    }

    void sizeTypedIntoAList()
    {
        QFETCH(QString, typed);
        QFETCH(bool, enter);
        QFETCH(QString, shown);
        QSignalSpy chosen(window.get(), &SiteWindow::sizeChosen);
        // The heading size list is editable, so it has a line edit to type into.
        auto *combo = child<QComboBox>("Combo1_0");
        combo->setFocus();
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), typed);
        // Before confirming, the box shows exactly what was typed, even when it is not an entry.
        QCOMPARE(combo->currentText(), typed);
        if (enter) {
            QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
        } else {
            // Leaving the box, told as the window system tells it (whichever window is active).
            QFocusEvent leaving(QEvent::FocusOut, Qt::TabFocusReason);
            // The event is sent straight to the list instead of moving the real focus, so the
            // result does not depend on which window is active.
            QCoreApplication::sendEvent(combo, &leaving);
        }
        // The box may go back to the page's size later, so this waits for it.
        WAIT_COMPARE(combo->currentText(), shown);
        QCOMPARE(window->logic().design().headingSize, shown);
        // A signal is expected only when the accepted size equals what was typed; "72" left
        // without Enter shows 42 and so expects none.
        QCOMPARE(chosen.size(), shown == typed ? 1 : 0);
        QCOMPARE(window->isVisible(), true); // Enter closed nothing
        waitForPreview();
        // The preview's heading font size follows the accepted size in points.
        QCOMPARE(inPreview("document.getElementById('Nazva').style.fontSize").toString(), shown + "pt");
    }

    // A size chosen rebuilds the preview with every edit back and at the place it was.
    void sizeChosen_rebuildsThePreviewKeepingEditsAndPlace()
    {
        auto *heading = child<QPlainTextEdit>("Text1_0");
        heading->setFocus();
        // Ctrl+A makes the typed heading replace the whole template heading.
        QTest::keyClick(heading, Qt::Key_A, Qt::ControlModifier);
        typeText(heading, "Заголовок");
        inPreview("window.scrollTo(0, 200)");
        // The scroll happens asynchronously in the page, so this waits until the view reports 200.
        WAIT_COMPARE(qRound(preview()->page()->scrollPosition().y()), 200, 20000);

        QSignalSpy chosen(window.get(), &SiteWindow::sizeChosen);
        QSignalSpy loads(preview()->page(), &QWebEnginePage::loadStarted);
        choose("Combo1_0", "72");
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.at(0).at(1).toString(), QString("72"));
        QCOMPARE(window->logic().design().headingSize, QString("72"));
        // Right after the choice, the old document no longer counts as shown, so the rebuild
        // started inside the choice itself.
        QVERIFY(!window->preview().isDocumentShown()); // a new page is on its way
        waitForPreview();
        // Exactly one load: the rebuild reloads the page once.
        QCOMPARE(loads.size(), 1);
        QCOMPARE(inPreview("document.getElementById('Nazva').style.fontSize").toString(), QString("72pt"));
        QCOMPARE(inPreview("document.getElementById('Nazva').textContent").toString(), QString("Заголовок"));
        QCOMPARE(inPreview("document.title").toString(), QString("Заголовок"));
        // The scroll offset is restored after the new page loads, so this waits for 200 again.
        WAIT_COMPARE(inPreview("window.scrollY").toInt(), 200, 20000);
    }

    void paletteColour_reachesTheSwatchAndThePage()
    {
        click("BB_5");
        QSignalSpy swatches(window.get(), &SiteWindow::swatchClicked);
        QSignalSpy cells(window.get(), &SiteWindow::paletteCellClicked);
        click("Label3_6");
        QVERIFY(child("Frame1")->isVisible());
        QCOMPARE(swatches.size(), 1);
        // swatchClicked carries which swatch opened the palette.
        QCOMPARE(swatches.at(0).at(0).value<SiteSwatch>(), SiteSwatch::Background);
        click("Label1_13"); // the first red cell
        QCOMPARE(cells.size(), 1);
        // The cell reports its own index, 6, which is what the logic receives.
        QCOMPARE(cells.at(0).at(0).toInt(), 6);
        QVERIFY(!child("Frame1")->isVisible());
        QCOMPARE(child<ColourSwatch>("Label3_6")->shownColour(), QColor(0xFF, 0xC0, 0xC0));
        QCOMPARE(window->logic().design().background, QString("#FFC0C0"));
        // The page's body background follows the chosen colour without reloading, waited for up to
        // 20000.
        WAIT_COMPARE(inPreview("document.body.getAttribute('bgcolor')").toString(), QString("#FFC0C0"), 20000);
    }

    void tabsAndSelectors_switchWhatIsShown()
    {
        QSignalSpy tabs(window.get(), &SiteWindow::tabClicked);
        click("BB_3");
        QVERIFY(child("frmOpt_3")->isVisible());
        QVERIFY(!child("frmOpt_0")->isVisible());
        // The chosen tab shows 0xFFE0C0 and the other tabs 0xFFFFC0.
        QCOMPARE(child<FaceButton>("BB_3")->face(), 0xFFE0C0u);
        QCOMPARE(child<FaceButton>("BB_0")->face(), 0xFFFFC0u);
        click("BB_8");
        QVERIFY(child("WBhelp")->isVisible());
        QVERIFY(child("frmOpt_3")->isVisible()); // the last pane stays below the help
        click("BB_6");
        QVERIFY(!child("WBhelp")->isVisible());
        QVERIFY(child("frmOpt_6")->isVisible());
        // One tabClicked per click: BB_3, BB_8 and BB_6.
        QCOMPARE(tabs.size(), 3);
        QCOMPARE(child<QLabel>("Label1_6")->text(), QString("7. Рекламная кнопка-1."));

        QSignalSpy selected(window.get(), &SiteWindow::buttonSelected);
        click("Command1_3");
        QCOMPARE(selected.size(), 1);
        // buttonSelected carries the selected button's number, and the heading label shows it.
        QCOMPARE(selected.at(0).at(0).toInt(), 3);
        QCOMPARE(child<QLabel>("Label1_6")->text(), QString("7. Рекламная кнопка-3."));
        QCOMPARE(child<FaceButton>("Command1_3")->face(), 0x00C000u);
        QCOMPARE(child<FaceButton>("Command1_1")->face(), 0xC0FFC0u);
        // The caption box now reads button 3's caption from the design.
        QCOMPARE(window->boxText(SiteTextBox::ButtonCaption), window->logic().design().button(3).text);
    }

    // An empty clipboard and an empty selection pasted into each multi-line box, with
    // Ctrl+V, Shift+Insert and the middle button: the box, the design and the program stay.
    void pastingNothing_changesNoBox_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("box");
        QTest::newRow("heading") << "BB_0"
                                 << "Text1_0";
        QTest::newRow("main text") << "BB_1"
                                   << "Text1_1";
        QTest::newRow("additional text") << "BB_2"
                                         << "Text1_2";
        QTest::newRow("description") << "BB_4"
                                     << "Text1_3";
        QTest::newRow("keywords") << "BB_4"
                                  << "Text1_4";
    }

    void pastingNothing_changesNoBox()
    {
        QFETCH(QString, tab);
        QFETCH(QString, box);
        click(tab);
        auto *edit = child<QPlainTextEdit>(box);
        QVERIFY(edit && edit->isVisible());
        const QString before = edit->toPlainText();
        // A copy of the design is kept so that the whole design can be compared after the pastes.
        const SiteDesign design = window->logic().design();
        QClipboard *clipboard = QGuiApplication::clipboard();
        // Both the clipboard and, where the platform has one, the selection are emptied, so each
        // paste gesture has nothing to insert.
        clipboard->clear(QClipboard::Clipboard);
        if (clipboard->supportsSelection())
            clipboard->clear(QClipboard::Selection);
        edit->setFocus();
        // Ctrl+V, Shift+Insert and a middle click are the three paste gestures, all tried on the
        // same box.
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
        QTest::mouseClick(edit->viewport(), Qt::MiddleButton, Qt::NoModifier, edit->viewport()->rect().center());
        // Lets any paste handling queued by the gestures run before the box is checked.
        QCoreApplication::processEvents();
        QCOMPARE(edit->toPlainText(), before);
        // The whole design must compare equal to the copy taken before the pastes.
        QCOMPARE(window->logic().design(), design);
        QVERIFY(!window->logic().hasUnwrittenChanges());
    }

    // Tabs changed twenty times with the focus in a box or a list of the pane that goes:
    // the focus stays in the window's controls, so the preview neither scrolls to a link
    // nor marks one.
    void tabChanges_leaveThePreviewWhereItWas()
    {
        // Focus changes only take effect in an active window, which may be on a display shared
        // with other tests.
        QVERIFY(activateOnSharedDisplay(window.get()));
        inPreview("window.scrollTo(0, 150)");
        WAIT_COMPARE(qRound(preview()->page()->scrollPosition().y()), 150, 20000);
        // The control focused on each pane, and the tab clicked next.
        const QList<QPair<QString, QString>> steps{
            {"Text1_0", "BB_1"}, {"Text1_1", "BB_3"}, {"Text2_0", "BB_0"}, {"Combo1_0", "BB_5"}, {"Combo1_4", "BB_4"},
            {"Text1_4", "BB_6"}, {"Text1_5", "BB_7"}, {"Text1_8", "BB_2"}, {"Text1_2", "BB_8"},  {"Text1_2", "BB_0"}};
        // Twenty changes run the ten steps twice, picked with change % steps.size().
        for (int change = 0; change < 20; ++change) {
            const auto &[control, tab] = steps.at(change % steps.size());
            QWidget *widget = child(control);
            QVERIFY2(widget->isVisible(), qPrintable(control));
            if (!window->isActiveWindow()) // another test's window on the display took it
                QVERIFY(activateOnSharedDisplay(window.get()));
            // Mouse focus reason, as if the participant had clicked into the control.
            widget->setFocus(Qt::MouseFocusReason);
            // Confirms that the focus really landed before the tab is clicked.
            QCOMPARE(window->focusWidget(), widget);
            click(tab);
            QWidget *focused = window->focusWidget();
            // After each tab change the focus must still be on a control inside the window, and
            // inside neither web view.
            QVERIFY2(focused && window->isAncestorOf(focused), qPrintable(tab));
            QVERIFY2(!window->preview().isAncestorOf(focused), qPrintable(control + " to " + tab));
            QVERIFY2(!window->help().isAncestorOf(focused), qPrintable(control + " to " + tab));
        }
        QTest::qWait(300); // what the page would do with a focus it got comes after the click
        // The page must still be at the offset set before the loop.
        QCOMPARE(qRound(preview()->page()->scrollPosition().y()), 150);
        // No element in the page holds focus, so nothing was marked.
        QCOMPARE(inPreview("document.activeElement === document.body").toBool(), true);
    }

    // The preview still takes the focus when the participant clicks into it.
    void clickIntoThePreview_focusesIt()
    {
        QVERIFY(activateOnSharedDisplay(window.get()));
        child("Text1_0")->setFocus();
        // The web view's focus proxy is the widget that receives mouse and key input for the page.
        QWidget *page = preview()->focusProxy();
        QVERIFY(page);
        // The point (400, 5) lies inside the page, near its top edge.
        QTest::mouseClick(page, Qt::LeftButton, Qt::NoModifier, QPoint(400, 5));
        // Focus moves asynchronously, so this waits until the focus widget lies inside the
        // preview.
        WAIT_VERIFY(window->preview().isAncestorOf(window->focusWidget()));
    }

    // The close box asks before an edited design is lost; "Нет" keeps the window.
    void closeBox_asksWhenTheDesignWasChanged()
    {
        QVERIFY(!window->logic().hasUnwrittenChanges());
        auto *heading = child<QPlainTextEdit>("Text1_0");
        heading->setFocus();
        // One typed character is enough to mark the design as having unwritten changes.
        typeText(heading, "!");
        QVERIFY(window->logic().hasUnwrittenChanges());

        // The notifier answers the close question with false, which keeps the window.
        notifier.answers = {false};
        // close() returns false when the close is refused, and the edit stays in the box.
        QVERIFY(!window->close());
        QVERIFY(window->isVisible());
        QCOMPARE(notifier.events, QStringList{SiteConstructor::kCloseQuestion});
        QVERIFY(heading->toPlainText().contains("!"));

        // A true answer lets the close go through. The question is asked again, so two events are
        // recorded; cleanup then resets the closed window.
        notifier.answers = {true};
        QVERIFY(window->close());
        QVERIFY(!window->isVisible());
        QCOMPARE(notifier.events.size(), 2);
    }

    void closeBox_asksNothingForAnUnchangedDesign()
    {
        // Building two panes by opening their tabs does not count as a change, so close asks
        // nothing.
        click("BB_3");
        click("BB_6");
        QVERIFY(window->close());
        QVERIFY(notifier.events.isEmpty());
    }

    void compile_writesTheSiteFolder()
    {
        click("BB_7");
        QSignalSpy compiled(window.get(), &SiteWindow::compileClicked);
        // The compile button reports compileClicked once and writes the site into the folder named
        // in the compile pane.
        click("Command3");
        QCOMPARE(compiled.size(), 1);
        QDir site(folder.filePath("Проект-1"));
        for (const char *file : {"index.html", "about.htm", "lariton-ekoover.gif", "scrin200.gif"})
            QVERIFY2(site.exists(QString::fromLatin1(file)), file);
        QCOMPARE(notifier.events.size(), 1);
        // A single message is reported, and it must begin with the success text.
        QVERIFY2(notifier.events.at(0).startsWith("Сайт успешно создан."), qPrintable(notifier.events.at(0)));
        // The site folder is removed so later slots start without it.
        QVERIFY(site.removeRecursively());
    }
};

// Expands to the test program's entry point for SiteWindowTest. The moc include after it supplies
// the meta-object code for the Q_OBJECT class defined in this file.
LARITON_WEBENGINE_TEST_MAIN(SiteWindowTest)
#include "tst_site_window.moc"
