/*
 * Drives the site constructor through the same widgets a participant uses. initTestCase builds one
 * MainWindow and one SiteConstructorOnDemand over a single temporary folder and shared
 * ProgramData, and the test slots run in order against them. Helpers find controls by object name
 * in the current SiteWindow and act on them with real mouse and key events. The preview's text is
 * read through JavaScript. The first slot edits panes, builds the site and checks the written
 * files. The second relies on "cur.htm" already existing, and replaces it with a folder so that
 * writing it fails.
 */
#include "HtmlDocument.h"
#include "ResourceStore.h"
#include "PageView.h"
#include "ProjectSettings.h"
#include "MainWindow.h"
#include "MenuButton.h"
#include "ProgramData.h"
#include "SiteConstructorOnDemand.h"
#include "SiteConstructor.h"
#include "Placeholders.h"
#include "SiteWindow.h"
#include "KeyTyping.h"
#include "PageViewDriver.h"
#include "RecordingLinkOpener.h"
#include "RecordingNotifier.h"
#include "TestSettings.h"
#include "WebEngineTestMain.h"
#include "Wait.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QStringDecoder>
#include <QWebEngineView>

#include <memory>

// From the main window's button 7 to a written site: the participant's way through the
// real windows, the real constructor logic and the real page views.
class SiteEndToEndTest final : public QObject {
    Q_OBJECT

private:
    // Both windows write under this folder ("cur.htm", the site and its pictures), and
    // QTemporaryDir removes it when the test object goes.
    QTemporaryDir folder;
    ProgramData data;
    RecordingLinkOpener opener;
    RecordingNotifier notifier;
    // Held in unique_ptr so cleanupTestCase can destroy them in a chosen order.
    std::unique_ptr<MainWindow> mainWindow;
    std::unique_ptr<SiteConstructorOnDemand> site;

    // Null while no constructor window exists.
    SiteWindow *window() const { return qobject_cast<SiteWindow *>(site->window()); }

    QWidget *control(const QString &name) const
    {
        // Logs the missing name and returns null, so the caller's QVERIFY fails while the warning
        // names the control.
        QWidget *found = window() ? window()->findChild<QWidget *>(name) : nullptr;
        if (!found)
            qWarning("no control %s", qPrintable(name));
        return found;
    }

    void click(QWidget *widget)
    {
        // The click goes to the widget's centre in its own coordinates; a hidden or missing widget
        // fails here.
        QVERIFY(widget && widget->isVisible());
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    }

    void click(const QString &name) { click(control(name)); }

    void retype(const QString &box, const QString &text)
    {
        QWidget *edit = control(box);
        QVERIFY(edit);
        edit->setFocus();
        // Ctrl+A then Delete clears the box by keystrokes, so the edit gets the same events as a
        // user clearing it before the new text is typed.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        typeText(edit, text);
    }

    void choose(const QString &list, const QString &entry)
    {
        auto *combo = qobject_cast<QComboBox *>(control(list));
        QVERIFY(combo);
        // The entry is picked by clicking the open popup, because setting the index directly would
        // not emit the combo's activated signal.
        combo->showPopup();
        QAbstractItemView *items = combo->view();
        WAIT_VERIFY(items->isVisible());
        const QModelIndex index = items->model()->index(combo->findText(entry), 0);
        items->scrollTo(index);
        QTest::mouseClick(items->viewport(), Qt::LeftButton, Qt::NoModifier, items->visualRect(index).center());
        // The popup closes when the click chooses the entry; the wait confirms the choice landed.
        WAIT_VERIFY(!items->isVisible());
    }

    void openWithButton7()
    {
        click(mainWindow->sectionButton(7));
        QVERIFY(window());
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        // Being exposed is not enough, because the preview loads its document asynchronously. The
        // wait allows up to 30 s before any edit.
        WAIT_VERIFY(window()->preview().isDocumentShown(), 30000);
    }

    QString shownMainText() const
    {
        // Reads the live DOM text of YourText1, so it reflects what the preview shows.
        return PageViewDriver::evaluate(window()->preview().webView(),
                                        "document.getElementById('YourText1').textContent")
            .toString();
    }

    static QString readPage(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // Pages are decoded from windows-1251. A file that cannot be opened gives an empty string,
        // which fails the comparisons that use it.
        QStringDecoder decoder("windows-1251");
        return decoder.decode(file.readAll());
    }

private slots:
    void initTestCase()
    {
        // Settings are filled before the windows exist. The factory below reads data.settings each
        // time it builds a window.
        data.settings = defaultProjectSettings();
        mainWindow =
            std::make_unique<MainWindow>(data, opener, notifier, ResourceStore::load, WorkingFolder(folder.path()));
        site = std::make_unique<SiteConstructorOnDemand>(
            [this] {
                // The main window's current page file is taken at build time, so each new
                // constructor starts from the page shown last.
                return new SiteWindow(data.settings, notifier, mainWindow->currentPageFile(),
                                      WorkingFolder(folder.path()));
            },
            mainWindow.get());
        // Gives the main window this on-demand constructor, which is what section button 7 opens.
        mainWindow->setSiteConstructor(site.get());
        mainWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow.get()));
    }

    void cleanupTestCase()
    {
        // The site goes first, while the main window passed to it as parent still exists.
        site.reset();
        mainWindow.reset();
    }

    void button7_editsOnThePanes_compile_writeTheSite()
    {
        openWithButton7();
        const QPointer<SiteWindow> opened = window();
        // The constructor fills itself once it is on the screen, after button 7 showed its
        // own page: that page, the last one shown, is the one in "cur.htm".
        const std::optional<QString> buttonPage =
            expandPlaceholdersWithin(data.settings, ResourceStore::loadText("your-site.htm").value_or(QString()));
        QVERIFY(buttonPage && !buttonPage->isEmpty());
        // The expected file is the expanded template followed by "\r\n".
        QCOMPARE(readPage(folder.filePath("cur.htm")), *buttonPage + "\r\n");

        click("BB_1");
        // Markup-like characters and a non-Latin-1 symbol check that the text is shown literally,
        // not parsed as HTML.
        retype("Text1_1", "Мой текст ✓ <i>&amp;</i>");
        // The preview updates asynchronously, hence the wait of up to 20 s.
        WAIT_COMPARE(shownMainText(), QString("Мой текст ✓ <i>&amp;</i>"), 20000);
        click("BB_0");
        // This choice is checked later as "72pt" in the style of Nazva.
        choose("Combo1_0", "72");
        click("BB_5");
        click("Label3_6");
        click("Label1_13"); // #FFC0C0
        // The colour clicks rebuild the preview document, so it is waited for again before it is
        // read.
        WAIT_VERIFY(window()->preview().isDocumentShown(), 30000);
        QCOMPARE(shownMainText(), QString("Мой текст ✓ <i>&amp;</i>")); // kept through the rebuild
        click("BB_7");
        // The name is typed with spaces around it, but the folder below is "Мой сайт", so the name
        // is trimmed.
        retype("Text1_8", "  Мой сайт  ");
        click("Command3");

        // The checks below run without waiting, so the site is written by the time the click
        // returns.
        const QString siteFolder = folder.path() + "/Мой сайт";
        QCOMPARE(notifier.events,
                 QStringList{"Сайт успешно создан. Он находится в дирректории \"" + siteFolder + " !!"});
        HtmlDocument written;
        written.setDocument(readPage(siteFolder + "/index.html"));
        QCOMPARE(written.elementById("YourText1").innerText(), QString("Мой текст ✓ <i>&amp;</i>"));
        QVERIFY(written.elementById("Nazva").attribute("style").contains("72pt"));
        QCOMPARE(written.body().attribute("bgcolor"), QString("#FFC0C0"));
        QVERIFY(!written.toHtml().contains("lariton://"));
        QVERIFY(!written.toHtml().contains("data-lariton-ref")); // the view's references stay in the view
        const QString about = readPage(siteFolder + "/about.htm");
        // about.htm is written with placeholders expanded: the earn value is present and its
        // marker is gone.
        QVERIFY(about.contains(lookupSetting(data.settings, "earn")));
        QVERIFY(!about.contains("%EARN%"));
        // Pictures are looked up under upper-case resource names and written in lower case, byte
        // for byte equal to the resources.
        for (const char *picture : {"LARITON-EKOOVER.GIF", "SCRIN200.GIF"}) {
            QFile file(siteFolder + '/' + QString::fromLatin1(picture).toLower());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), ResourceStore::load(QString::fromLatin1(picture)).value_or(QByteArray()));
        }

        // Button 7 again: the same window, the design kept.
        click(mainWindow->sectionButton(7));
        // The QPointer taken at the start shows the same widget was reused.
        QCOMPARE(window(), opened.data());
        QCOMPARE(shownMainText(), QString("Мой текст ✓ <i>&amp;</i>"));

        // Closed, it is gone; opened again, it starts from the template.
        QVERIFY(window()->close());
        WAIT_VERIFY(opened.isNull());
        openWithButton7();
        QVERIFY(window() != nullptr);
        // "текст-1" and heading size 42 come from the template, so neither the typed text nor the
        // 72 was carried into the new window.
        QVERIFY(shownMainText().startsWith("текст-1"));
        QCOMPARE(window()->logic().design().headingSize, QString("42"));
    }

    // "cur.htm" cannot be written: the main window's pages and every opening of the
    // constructor write it, and the participant hears of it once.
    void currentPageFailure_isToldOnceForTheWholeProgram()
    {
        // Closes any constructor window left by the previous slot, since the slots share one main
        // window.
        if (window())
            QVERIFY(window()->close());
        WAIT_VERIFY(!window());
        QVERIFY(QFile::remove(folder.filePath("cur.htm"))); // the pages before wrote it
        // A directory named cur.htm makes every write to that path fail.
        QVERIFY(QDir(folder.path()).mkdir("cur.htm"));
        // Cleared so that only notices from this slot are counted.
        notifier.events.clear();
        for (int opening = 0; opening < 3; ++opening) {
            openWithButton7();
            // Section button 3 shows a main-window page, which is another write of cur.htm.
            click(mainWindow->sectionButton(3));
            QVERIFY(window()->close());
            WAIT_VERIFY(!window());
        }
        // Three constructor openings and three main-window pages all fail, yet exactly one notice
        // is given.
        QCOMPARE(notifier.events.size(), 1);
        QVERIFY2(notifier.events.first().contains("cur.htm"), qPrintable(notifier.events.first()));
        // The directory is removed again so the folder is left as it was.
        QVERIFY(QDir(folder.path()).rmdir("cur.htm"));
    }
};

LARITON_WEBENGINE_TEST_MAIN(SiteEndToEndTest)
#include "tst_site_end_to_end.moc"
