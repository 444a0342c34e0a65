/*
 * Covers the constructor window as a whole: what opening shows, the page written to cur.htm, and
 * how each text box, size list and swatch updates both the stored design and the preview. It also
 * covers tabs and the palette, rebuilds after heading-style changes, compiling to a folder, the
 * question asked on closing, and memory use with runaway settings. Most cases act on the fixture's
 * m_site through the logic object, then read design(), the fake view and page(), which takes an
 * element id with an optional "@attribute". previewDisplay.shown counts hand-overs of the page to
 * the display: it stays at 1 for an edit made in place and grows with each rebuild.
 */
#include "ConstructorFixture.h"

#include "Cp1251.h"
#include "HtmlDocument.h"
#include "ColourConversions.h"
#include "InlineStyle.h"
#include "SiteConstructor.h"
#include "SitePalette.h"
#include "SiteTemplate.h"
#include "RecordingNotifier.h"
#include "TestSettings.h"
#include "ConfigBlockFile.h"
#include "RawConfigBlock.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <sys/resource.h>

using ConstructorDoings = std::function<void(Constructor &)>;
// Registering the callable type lets rows of the closing tests carry any sequence of actions as
// QTest data.
Q_DECLARE_METATYPE(ConstructorDoings)

class SiteConstructorTest : public ConstructorTestCase {
    Q_OBJECT

private slots:
    // Opening copies the template's values into the design and mirrors them to the controls. It
    // shows the first tab, hides palette and help, selects button 1 and makes the heading swatch
    // the one a palette cell would colour.
    void openingShowsTheTemplatesDefaults()
    {
        Constructor &s = *m_site;
        const SiteDesign &d = s.logic.design();
        QCOMPARE(d.headingText, QStringLiteral("Текст Заголовка. "));
        QCOMPARE(d.headingSize, QStringLiteral("42"));
        QCOMPARE(d.glowStrength, QStringLiteral("10"));
        QCOMPARE(d.headingColour, QStringLiteral("#000080"));
        QCOMPARE(d.glowColour, QStringLiteral("#000080"));
        QCOMPARE(d.mainTextSize, QStringLiteral("4"));
        // The template gives main text no colour, which its swatch shows as colour number 0 and
        // which leaves YourText1 without a color attribute.
        QCOMPARE(d.mainTextColour, QString());
        QCOMPARE(d.extraTextSize, QStringLiteral("4"));
        QCOMPARE(d.extraTextColour, QStringLiteral("#314657"));
        QVERIFY(d.mainText.startsWith(QStringLiteral("текст-1 текст-1 ")));
        QVERIFY(d.extraText.startsWith(QStringLiteral("Текст-2 текст-2 ")));
        QCOMPARE(d.email, kTemplateEmail);
        QCOMPARE(d.downloadLink, QStringLiteral("http://lariton-project.ru/download/lariton.zip"));
        QVERIFY(d.keywords.startsWith(QStringLiteral("заработок webmoney, ")));
        QVERIFY(d.description.startsWith(QStringLiteral("Заработок webmoney при помощи")));
        QCOMPARE(d.background, QStringLiteral("#DEE0E9"));
        QCOMPARE(d.frameBorder, QStringLiteral("6"));
        QCOMPARE(d.frameColourLight, QStringLiteral("#0099CC"));
        QCOMPARE(d.frameColourDark, QStringLiteral("#6600CC"));

        // The controls.
        QCOMPARE(s.view.boxText(SiteTextBox::HeadingText), d.headingText);
        QCOMPARE(s.view.listText(SiteSizeList::HeadingSize), QStringLiteral("42"));
        QCOMPARE(s.view.listText(SiteSizeList::GlowStrength), QStringLiteral("10"));
        QCOMPARE(s.view.listText(SiteSizeList::MainTextSize), QStringLiteral("4"));
        QCOMPARE(s.view.listText(SiteSizeList::ExtraTextSize), QStringLiteral("4"));
        QCOMPARE(s.view.listText(SiteSizeList::FrameBorder), QStringLiteral("6"));
        QCOMPARE(s.view.swatchColour(SiteSwatch::HeadingColour), kNavy);
        QCOMPARE(s.view.swatchColour(SiteSwatch::GlowColour), kNavy);
        QCOMPARE(s.view.swatchColour(SiteSwatch::MainTextColour), 0);
        // The frame pane's three swatches, each with its own colour of the template.
        QCOMPARE(s.view.swatchColour(SiteSwatch::Background), hexToColourNumber(QStringLiteral("#DEE0E9")));
        QCOMPARE(s.view.swatchColour(SiteSwatch::FrameLight), hexToColourNumber(QStringLiteral("#0099CC")));
        QCOMPARE(s.view.swatchColour(SiteSwatch::FrameDark), hexToColourNumber(QStringLiteral("#6600CC")));
        QCOMPARE(s.view.boxText(SiteTextBox::Email), kTemplateEmail);
        QCOMPARE(s.view.tabFaces.value(0), SiteConstructor::kSelectedTabFace);
        QCOMPARE(s.view.tabFaces.value(5), SiteConstructor::kTabFace);
        QCOMPARE(s.view.visiblePanes(), QList<int>{0});
        QVERIFY(!s.view.helpVisible);
        QVERIFY(!s.view.paletteVisible);
        QCOMPARE(s.logic.selectedButton(), 1);
        QCOMPARE(s.logic.activeSwatch(), SiteSwatch::HeadingColour);

        // The page: the title follows the heading, both e-mail anchors carry the address.
        QCOMPARE(s.page(QStringLiteral("title")), d.headingText);
        for (const char *anchor : {"a0", "a3"}) {
            QCOMPARE(s.page(QLatin1String(anchor)), kTemplateEmail);
            QCOMPARE(s.page(QLatin1String(anchor) + QStringLiteral("@href")), "mailto:" + kTemplateEmail);
        }
        const QString headingStyle = s.page(QStringLiteral("Nazva@style"));
        QVERIFY(headingStyle.contains(QStringLiteral("FONT-SIZE: 42pt")));
        QVERIFY(headingStyle.contains(QStringLiteral("COLOR:#000080")));
        // The glow is also written as a CSS text-shadow, built from the glow strength in pixels
        // and the glow colour.
        QVERIFY(s.preview.toHtml().contains(QStringLiteral("text-shadow: 0 0 10px #000080")));
        QVERIFY(!s.preview.toHtml().contains(QStringLiteral("@@")));

        // Shown once complete, with clicks routed so that links open nothing.
        QCOMPARE(s.previewDisplay.shown, 1);
        QVERIFY(s.previewDisplay.allClicksRouted);
        QCOMPARE(s.helpDisplay.shown, 1);
        // The help page is shown once as well, with no "%EARN%" marker left in it.
        QVERIFY(s.help.toHtml().contains(QStringLiteral("ПОМОЩЬ ПО СОЗДАНИЮ САЙТОВ")));
        QVERIFY(!s.help.toHtml().contains(QStringLiteral("%EARN%")));
        // An ordinary opening reports nothing through the notifier.
        QVERIFY(s.notifier.events.isEmpty());
    }

    void openingReadsTheFourButtons_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QStringList>("record"); // text, link, size, text colour, button, light, dark
        QTest::newRow("1") << 1
                           << QStringList{
                                  "Платные опросы ", "http://platnye-oprosy.ru", "2", "#000080", "#99CCFF", "#66FFCC",
                                  "#3399FF"};
        QTest::newRow("3") << 3 << QStringList{"Софт для заработка ",
                                               "http://lariton-project.ru/soft.html",
                                               "2",
                                               "#FFFF99",
                                               "#FF5050",
                                               "#FFCCFF",
                                               "#CC0000"};
        QTest::newRow("4") << 4 << QStringList{"Каталог Партнёрок ",
                                               "http://partnerki-katalog.ru",
                                               "2",
                                               "#000000",
                                               "#99FF66",
                                               "#99FF99",
                                               "#009900"};
    }

    // The fields of button n are compared in the row's order: text, link, size, text colour,
    // button colour, light edge, dark edge.
    void openingReadsTheFourButtons()
    {
        QFETCH(int, n);
        QFETCH(QStringList, record);
        const AdvertisingButton &b = m_site->logic.design().button(n);
        QCOMPARE((QStringList{b.text, b.link, b.textSize, b.textColour, b.buttonColour, b.lightEdge, b.darkEdge}),
                 record);
    }

    // The fixture's opening wrote the page to cur.htm in the working folder. The file holds the
    // Cp1251::encode bytes of siteHtml() followed by CR LF.
    void openingWritesCurrentPage()
    {
        QFile file(QDir(m_folder->path()).filePath(QStringLiteral("cur.htm")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), Cp1251::encode(m_site->logic.siteHtml()) + "\r\n");
    }

    // A window prepares when it is made and fills once it is on the screen; the button that
    // opened it shows its own page in between, and that page stays the last in "cur.htm".
    void currentPage_lastHandedInStays_data()
    {
        QTest::addColumn<bool>("pageBetween");
        QTest::newRow("nothing between") << false;
        QTest::newRow("another window's page between") << true;
    }

    // The test builds its own CurrentPageFile so another writer can use it between prepare() and
    // fill(). The expected contents show that fill() writes nothing, so a page handed in meanwhile
    // is the one left in the file.
    void currentPage_lastHandedInStays()
    {
        QFETCH(bool, pageBetween);
        QTemporaryDir folder;
        RecordingNotifier programNotifier;
        CurrentPageFile currentPage(WorkingFolder(folder.path()), programNotifier);
        // The second argument makes the window write through this shared current-page file rather
        // than one of its own.
        Constructor s(folder.path(), &currentPage);
        auto written = [&] {
            QFile file(folder.filePath(QStringLiteral("cur.htm")));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(not written)");
        };
        s.logic.prepare();
        if (pageBetween)
            currentPage.write(QStringLiteral("the main window's page"));
        s.logic.fill();
        const QByteArray expected = pageBetween ? QByteArray("the main window's page")
                                                : Cp1251::encode(s.logic.siteHtml());
        QCOMPARE(written(), expected + "\r\n");
        // The next opening of the program's constructor writes its template again.
        Constructor again(folder.path(), &currentPage);
        again.logic.load();
        QCOMPARE(written(), Cp1251::encode(again.logic.siteHtml()) + "\r\n");
        // Neither opening made the shared file report a failure to the program's notifier.
        QVERIFY(programNotifier.events.isEmpty());
    }

    // A folder named cur.htm makes the write fail. The window's notifier gets one message holding
    // the native path and the folder cause, yet the design and the page load exactly as in a
    // normal opening.
    void currentPageFailureIsToldAndTheConstructorGoesOn()
    {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("cur.htm")));
        Constructor s(folder.path());
        s.logic.load();
        QCOMPARE(s.notifier.events.size(), 1);
        QVERIFY(s.notifier.events.first().contains(QDir::toNativeSeparators(folder.filePath("cur.htm"))));
        QVERIFY(s.notifier.events.first().contains(QStringLiteral("на этом месте находится папка")));
        QCOMPARE(s.logic.design(), m_site->logic.design());
        QCOMPARE(s.page(QStringLiteral("title")), QStringLiteral("Текст Заголовка. "));
    }

    // The program has one "cur.htm" for all its windows: a failure is told once a run,
    // not at every opening of the constructor.
    void currentPageFailureIsToldOncePerRun()
    {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("cur.htm")));
        RecordingNotifier programNotifier;
        CurrentPageFile currentPage(WorkingFolder(folder.path()), programNotifier);
        for (int opening = 0; opening < 3; ++opening) {
            // Each of the three openings writes through the same failing file and loads the full
            // design regardless.
            Constructor s(folder.path(), &currentPage);
            s.logic.load();
            QCOMPARE(s.logic.design(), m_site->logic.design());
            QCOMPARE(s.notifier.events, QStringList()); // told through the program's file only
        }
        // After three failed openings and this further write, the program's notifier holds exactly
        // one event, naming the native path.
        currentPage.write(QStringLiteral("the main window's page"));
        QCOMPARE(programNotifier.events.size(), 1);
        QVERIFY(programNotifier.events.first().contains(QDir::toNativeSeparators(folder.filePath("cur.htm"))));
    }

    // Each row types text into one box and lists every page location that must show it, plus the
    // design field by name. Heading text goes to both Nazva and the title, and the e-mail to both
    // anchor texts. Tags, quotes, an ampersand and a line break check that text is taken
    // literally.
    void textEdits_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("where");
        QTest::addColumn<QString>("field");
        const QString markup = QStringLiteral("<b>Жирный</b> & \"кавычки\" <script>x()</script>\nвторая строка");
        QTest::newRow("heading and title")
            << int(SiteTextBox::HeadingText) << markup << QStringList{"Nazva", "title"} << "headingText";
        QTest::newRow("main text") << int(SiteTextBox::MainText) << markup << QStringList{"YourText1"} << "mainText";
        QTest::newRow("extra text") << int(SiteTextBox::ExtraText) << QStringLiteral("доп") << QStringList{"YourText2"}
                                    << "extraText";
        QTest::newRow("description") << int(SiteTextBox::Description) << QStringLiteral("описание \"<>\"")
                                     << QStringList{"e6@content"} << "description";
        QTest::newRow("keywords") << int(SiteTextBox::Keywords) << QStringLiteral("a, b") << QStringList{"e5@content"}
                                  << "keywords";
        QTest::newRow("download, no scheme added") << int(SiteTextBox::DownloadLink) << QStringLiteral("example.ru/x")
                                                   << QStringList{"a1@href"} << "downloadLink";
        QTest::newRow("email text") << int(SiteTextBox::Email) << QStringLiteral("me@mail.ru")
                                    << QStringList{"a0", "a3"} << "email";
    }

    void textEdits()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(QStringList, where);
        QFETCH(QString, field);
        Constructor &s = *m_site;
        // The element count is compared after the edit because inserting the row's markup as HTML
        // would add b and script elements. An unchanged count shows the text went in as plain
        // text.
        const int elementsBefore = int(s.preview.all().size());
        s.logic.textEdited(SiteTextBox(box), text);
        for (const QString &w : where)
            QCOMPARE(s.page(w), text);
        // designValue looks up the design member named in the row's field column.
        QCOMPARE(designValue(s.logic.design(), field), text);
        // Set as plain text: no element came or went, and the page was edited in place.
        QCOMPARE(int(s.preview.all().size()), elementsBefore);
        QCOMPARE(s.previewDisplay.shown, 1);
    }

    // Clearing the address empties both anchor texts, but each href still keeps "mailto:" with
    // nothing after it.
    void emailSetsBothAddresses()
    {
        Constructor &s = *m_site;
        s.logic.textEdited(SiteTextBox::Email, QStringLiteral("me@mail.ru"));
        QCOMPARE(s.page(QStringLiteral("a0@href")), QStringLiteral("mailto:me@mail.ru"));
        QCOMPARE(s.page(QStringLiteral("a3@href")), QStringLiteral("mailto:me@mail.ru"));
        s.logic.textEdited(SiteTextBox::Email, QString());
        QCOMPARE(s.page(QStringLiteral("a0")), QString());
        QCOMPARE(s.page(QStringLiteral("a3@href")), QStringLiteral("mailto:"));
        // An emptied anchor still has its address, so positions hold.
        QCOMPARE(s.page(QStringLiteral("a4@href")), QStringLiteral("http://platnye-oprosy.ru"));
    }

    // The window opens with the references on button 1, the selected one.
    void buttonEditsBeforeThePaneOpensReachButtonOne()
    {
        Constructor &s = *m_site;
        const AdvertisingButton fourth = s.logic.design().button(4);
        s.logic.textEdited(SiteTextBox::ButtonCaption, QStringLiteral("первая"));
        QCOMPARE(s.page(QStringLiteral("fRec1")), QStringLiteral("первая"));
        QCOMPARE(s.logic.design().button(1).text, QStringLiteral("первая"));
        QCOMPARE(s.logic.design().button(4), fourth);
    }

    // The folder name only matters when compiling, so typing it changes neither the page nor the
    // design.
    void folderNameTouchesNothing()
    {
        Constructor &s = *m_site;
        const QString before = s.preview.toHtml();
        const SiteDesign design = s.logic.design();
        s.logic.textEdited(SiteTextBox::FolderName, QStringLiteral("Проект-2"));
        QCOMPARE(s.preview.toHtml(), before);
        QCOMPARE(s.logic.design(), design);
    }

    // Heading size and glow strength change the heading style, which rebuilds the page and hands
    // it to the display again, so shown is 2. The other lists edit one attribute in place. The
    // glow row has no single location, so the whole page is searched for the new text-shadow.
    void sizeChoices_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("shown");
        QTest::newRow("main text") << int(SiteSizeList::MainTextSize) << "7"
                                   << "YourText1@size"
                                   << "mainTextSize" << 1;
        QTest::newRow("extra text") << int(SiteSizeList::ExtraTextSize) << "1"
                                    << "YourText2@size"
                                    << "extraTextSize" << 1;
        QTest::newRow("frame") << int(SiteSizeList::FrameBorder) << "36"
                               << "TABLE1@border"
                               << "frameBorder" << 1;
        QTest::newRow("heading rebuilds") << int(SiteSizeList::HeadingSize) << "260"
                                          << "Nazva@style"
                                          << "headingSize" << 2;
        QTest::newRow("glow rebuilds") << int(SiteSizeList::GlowStrength) << "64"
                                       << ""
                                       << "glowStrength" << 2;
    }

    void sizeChoices()
    {
        QFETCH(int, list);
        QFETCH(QString, entry);
        QFETCH(QString, where);
        QFETCH(QString, field);
        QFETCH(int, shown);
        Constructor &s = *m_site;
        // An accepted entry is stored in the design as the same text, e.g. "36" for the frame
        // border.
        s.logic.sizeChosen(SiteSizeList(list), entry);
        QCOMPARE(designValue(s.logic.design(), field), entry);
        if (where == u"Nazva@style")
            QVERIFY(s.page(where).contains(QStringLiteral("FONT-SIZE: 260pt")));
        else if (where.isEmpty())
            QVERIFY(s.preview.toHtml().contains(QStringLiteral("text-shadow: 0 0 64px #000080")));
        else
            QCOMPARE(s.page(where), entry);
        QCOMPARE(s.previewDisplay.shown, shown);
    }

    // Only an entry of the list counts; whatever else reaches here changes nothing.
    void sizeOutsideTheListChangesNothing_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<QString>("text");
        QTest::newRow("heading, typed") << int(SiteSizeList::HeadingSize) << "43";
        // Markup dressed as a size is rejected outright, so nothing from it reaches the heading
        // style.
        QTest::newRow("heading, markup") << int(SiteSizeList::HeadingSize) << "42pt}</style><script>x()</script>";
        // "8" is not an entry of the main text size list, so it is rejected like any typed value.
        QTest::newRow("font size 8") << int(SiteSizeList::MainTextSize) << "8";
        QTest::newRow("button, empty") << int(SiteSizeList::ButtonTextSize) << "";
    }

    void sizeOutsideTheListChangesNothing()
    {
        QFETCH(int, list);
        QFETCH(QString, text);
        Constructor &s = *m_site;
        const QString before = s.preview.toHtml();
        const SiteDesign design = s.logic.design();
        s.logic.sizeChosen(SiteSizeList(list), text);
        QCOMPARE(s.preview.toHtml(), before);
        QCOMPARE(s.logic.design(), design);
        // Nothing was rebuilt either: the page has been handed to the display only once, at
        // opening.
        QCOMPARE(s.previewDisplay.shown, 1);
    }

    void paletteColours_data()
    {
        QTest::addColumn<int>("swatch");
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("field");
        QTest::newRow("background, first red") << int(SiteSwatch::Background) << "#FFC0C0"
                                               << "body@bgcolor"
                                               << "background";
        QTest::newRow("main text") << int(SiteSwatch::MainTextColour) << "#008080"
                                   << "YourText1@color"
                                   << "mainTextColour";
        QTest::newRow("extra text") << int(SiteSwatch::ExtraTextColour) << "#400040"
                                    << "YourText2@color"
                                    << "extraTextColour";
        QTest::newRow("frame outside") << int(SiteSwatch::FrameLight) << "#FFFF00"
                                       << "TABLE1@bordercolorlight"
                                       << "frameColourLight";
        QTest::newRow("frame inside") << int(SiteSwatch::FrameDark) << "#0000C0"
                                      << "TABLE1@bordercolordark"
                                      << "frameColourDark";
    }

    void paletteColours()
    {
        QFETCH(int, swatch);
        QFETCH(QString, hex);
        QFETCH(QString, where);
        QFETCH(QString, field);
        Constructor &s = *m_site;
        s.pick(SiteSwatch(swatch), hex);
        QCOMPARE(s.page(where), hex);
        QCOMPARE(designValue(s.logic.design(), field), hex);
        QCOMPARE(s.view.swatchColour(SiteSwatch(swatch)), hexToColourNumber(hex));
        // Choosing a cell closes the palette in both the view and the logic, and the colour is
        // applied in place without a rebuild.
        QVERIFY(!s.view.paletteVisible);
        QVERIFY(!s.logic.isPaletteOpen());
        QCOMPARE(s.previewDisplay.shown, 1);
    }

    // Picked frame colours reach the style browsers draw, beside the attributes.
    void frameEdgesShowInBrowsers()
    {
        Constructor &s = *m_site;
        s.pick(SiteSwatch::FrameLight, QStringLiteral("#FFFF00"));
        s.pick(SiteSwatch::FrameDark, QStringLiteral("#000040"));
        // The order is top, right, bottom, left, so light, dark, dark, light. --cell-edges carries
        // the reverse order for the cells inside.
        QCOMPARE(InlineStyle::declaration(s.page(QStringLiteral("TABLE1@style")), QStringLiteral("border-color")),
                 QStringLiteral("#FFFF00 #000040 #000040 #FFFF00"));
        QCOMPARE(InlineStyle::declaration(s.page(QStringLiteral("TABLE1@style")), QStringLiteral("border-style")),
                 QStringLiteral("solid"));
        QCOMPARE(InlineStyle::declaration(s.page(QStringLiteral("TABLE1@style")), QStringLiteral("--cell-edges")),
                 QStringLiteral("#000040 #FFFF00 #FFFF00 #000040"));
        // A new width and a rebuild keep the edges.
        s.logic.sizeChosen(SiteSizeList::FrameBorder, QStringLiteral("1"));
        s.logic.sizeChosen(SiteSizeList::HeadingSize, QStringLiteral("100"));
        QCOMPARE(s.page(QStringLiteral("TABLE1@border")), QStringLiteral("1"));
        QCOMPARE(InlineStyle::declaration(s.page(QStringLiteral("TABLE1@style")), QStringLiteral("--cell-edges")),
                 QStringLiteral("#000040 #FFFF00 #FFFF00 #000040"));
    }

    // Heading and glow colours live in the heading style, so each pick rebuilds the page and shown
    // climbs from 1 to 3 over the two picks.
    void headingColoursRebuild()
    {
        Constructor &s = *m_site;
        s.pick(SiteSwatch::HeadingColour, QStringLiteral("#C00000"));
        QCOMPARE(s.logic.design().headingColour, QStringLiteral("#C00000"));
        QVERIFY(s.page(QStringLiteral("Nazva@style")).contains(QStringLiteral("COLOR:#C00000")));
        s.pick(SiteSwatch::GlowColour, QStringLiteral("#FFFF80"));
        QVERIFY(s.preview.toHtml().contains(QStringLiteral("text-shadow: 0 0 10px #FFFF80")));
        // The glow colour appears twice, as a CSS text-shadow and in the Glow(Strength, Color)
        // filter form, both using the current strength of 10.
        QVERIFY(s.preview.toHtml().contains(QStringLiteral("Glow(Strength=10, Color=#FFFF80)")));
        QCOMPARE(s.previewDisplay.shown, 3);
    }

    // Clicking a second swatch while the palette is open moves the target to it. Cell 0, which
    // gives #FFFFFF here, therefore colours the background, and main text keeps no colour and no
    // color attribute.
    void secondSwatchBeforePickingTakesTheColour()
    {
        Constructor &s = *m_site;
        s.logic.swatchClicked(SiteSwatch::MainTextColour);
        QVERIFY(s.view.paletteVisible);
        s.logic.swatchClicked(SiteSwatch::Background);
        QCOMPARE(s.logic.activeSwatch(), SiteSwatch::Background);
        s.logic.paletteCellClicked(0);
        QCOMPARE(s.page(QStringLiteral("body@bgcolor")), QStringLiteral("#FFFFFF"));
        QCOMPARE(s.logic.design().mainTextColour, QString());
        QVERIFY(!s.preview.elementById(QStringLiteral("YourText1")).hasAttribute(QStringLiteral("color")));
        QCOMPARE(s.view.swatchColour(SiteSwatch::MainTextColour), 0);
    }

    // A cell click counts only while the palette is open and only for indices 0 to cellCount - 1.
    // The three clicks here are all ignored, and the palette stays open after the last two.
    void cellWithoutOpenPaletteChangesNothing()
    {
        Constructor &s = *m_site;
        const QString before = s.preview.toHtml();
        s.logic.paletteCellClicked(6);
        s.logic.swatchClicked(SiteSwatch::Background);
        s.logic.paletteCellClicked(SitePalette::cellCount);
        s.logic.paletteCellClicked(-1);
        QCOMPARE(s.preview.toHtml(), before);
        QVERIFY(s.logic.isPaletteOpen());
    }

    void tabs()
    {
        Constructor &s = *m_site;
        s.logic.tabClicked(3);
        QCOMPARE(s.view.visiblePanes(), QList<int>{3});
        QCOMPARE(s.view.tabFaces.value(3), SiteConstructor::kSelectedTabFace);
        QCOMPARE(s.view.tabFaces.value(0), SiteConstructor::kTabFace);
        // Help covers the preview and leaves the open pane below it.
        s.logic.tabClicked(SiteConstructor::kHelpTab);
        QVERIFY(s.view.helpVisible);
        QCOMPARE(s.view.visiblePanes(), QList<int>{3});
        // The help tab is index 8; it takes the selected face and the pane's tab loses it.
        QCOMPARE(s.view.tabFaces.value(8), SiteConstructor::kSelectedTabFace);
        QCOMPARE(s.view.tabFaces.value(3), SiteConstructor::kTabFace);
        s.logic.tabClicked(5);
        QVERIFY(!s.view.helpVisible);
        QCOMPARE(s.view.visiblePanes(), QList<int>{5});
        // Index 9 lies past the tabs and is ignored, leaving tab 5 selected.
        s.logic.tabClicked(9);
        QCOMPARE(s.logic.selectedTab(), 5);
    }

    // Every edit of every tab and all four buttons, then a heading-style change.
    void rebuildKeepsEveryEdit_data()
    {
        QTest::addColumn<ConstructorEdit>("change");
        QTest::addColumn<QString>("value");
        QTest::addColumn<DesignField>("field");
        // Each row is one of the four heading-style changes, so applying it rebuilds the page.
        QTest::newRow("heading size") << chosenIn(SiteSizeList::HeadingSize) << "72" << &SiteDesign::headingSize;
        QTest::newRow("glow strength") << chosenIn(SiteSizeList::GlowStrength) << "3" << &SiteDesign::glowStrength;
        QTest::newRow("heading colour") << pickedFor(SiteSwatch::HeadingColour) << "#FF00FF"
                                        << &SiteDesign::headingColour;
        QTest::newRow("glow colour") << pickedFor(SiteSwatch::GlowColour) << "#00FFFF" << &SiteDesign::glowColour;
    }

    // Every control on every tab, and on all four buttons, gets a value of its own, then one
    // rebuilding change is made with button 2 selected. Afterwards the design may differ only in
    // the row's field, and the rebuilt page must still show every earlier value.
    void rebuildKeepsEveryEdit()
    {
        QFETCH(ConstructorEdit, change);
        QFETCH(QString, value);
        QFETCH(DesignField, field);
        Constructor &s = *m_site;
        SiteConstructor &c = s.logic;
        c.textEdited(SiteTextBox::HeadingText, QStringLiteral("Мой <сайт> & всё"));
        c.textEdited(SiteTextBox::MainText, QStringLiteral("Основной"));
        c.sizeChosen(SiteSizeList::MainTextSize, QStringLiteral("5"));
        s.pick(SiteSwatch::MainTextColour, QStringLiteral("#FF0000"));
        c.textEdited(SiteTextBox::ExtraText, QStringLiteral("Дополнительный"));
        c.sizeChosen(SiteSizeList::ExtraTextSize, QStringLiteral("2"));
        s.pick(SiteSwatch::ExtraTextColour, QStringLiteral("#00FF00"));
        c.textEdited(SiteTextBox::Email, QStringLiteral("me@mail.ru"));
        c.textEdited(SiteTextBox::DownloadLink, QStringLiteral("http://my.ru/f.zip"));
        c.textEdited(SiteTextBox::Keywords, QStringLiteral("k1, k2"));
        c.textEdited(SiteTextBox::Description, QStringLiteral("desc"));
        s.pick(SiteSwatch::Background, QStringLiteral("#C0C0C0"));
        c.sizeChosen(SiteSizeList::FrameBorder, QStringLiteral("12"));
        s.pick(SiteSwatch::FrameLight, QStringLiteral("#FFFFFF"));
        s.pick(SiteSwatch::FrameDark, QStringLiteral("#000000"));
        c.tabClicked(SiteConstructor::kButtonsTab);
        for (int n = 1; n <= 4; ++n) {
            c.buttonSelected(n);
            c.textEdited(SiteTextBox::ButtonCaption, QStringLiteral("Кнопка %1").arg(n));
            c.textEdited(SiteTextBox::ButtonLink, QStringLiteral("site%1.ru").arg(n));
            c.sizeChosen(SiteSizeList::ButtonTextSize, QString::number(n + 2));
            // Button n draws its four colours from palette entries n, 10+n, 20+n and 30+n.
            s.pick(SiteSwatch::ButtonTextColour, colourNumberToHex(SitePalette::colour(n)));
            s.pick(SiteSwatch::ButtonColour, colourNumberToHex(SitePalette::colour(10 + n)));
            s.pick(SiteSwatch::ButtonLightEdge, colourNumberToHex(SitePalette::colour(20 + n)));
            s.pick(SiteSwatch::ButtonDarkEdge, colourNumberToHex(SitePalette::colour(30 + n)));
        }
        c.buttonSelected(2);
        const SiteDesign designBefore = c.design();
        const QString pageBefore = s.preview.toHtml();

        change(s, value);
        // Only the row's change rebuilt: shown counts the opening plus this one rebuild, since
        // every earlier edit was made in place.
        QCOMPARE(s.previewDisplay.shown, 2);

        SiteDesign expected = designBefore;
        expected.*field = value;
        QCOMPARE(c.design(), expected);

        QCOMPARE(s.page(QStringLiteral("title")), QStringLiteral("Мой <сайт> & всё"));
        QCOMPARE(s.page(QStringLiteral("Nazva")), QStringLiteral("Мой <сайт> & всё"));
        QCOMPARE(s.page(QStringLiteral("YourText1")), QStringLiteral("Основной"));
        QCOMPARE(s.page(QStringLiteral("YourText1@size")), QStringLiteral("5"));
        QCOMPARE(s.page(QStringLiteral("YourText1@color")), QStringLiteral("#FF0000"));
        QCOMPARE(s.page(QStringLiteral("YourText2")), QStringLiteral("Дополнительный"));
        QCOMPARE(s.page(QStringLiteral("YourText2@size")), QStringLiteral("2"));
        QCOMPARE(s.page(QStringLiteral("YourText2@color")), QStringLiteral("#00FF00"));
        for (const char *anchor : {"a0", "a3"}) {
            QCOMPARE(s.page(QLatin1String(anchor)), QStringLiteral("me@mail.ru"));
            QCOMPARE(s.page(QLatin1String(anchor) + QStringLiteral("@href")), QStringLiteral("mailto:me@mail.ru"));
        }
        QCOMPARE(s.page(QStringLiteral("a1@href")), QStringLiteral("http://my.ru/f.zip"));
        QCOMPARE(s.page(QStringLiteral("e5@content")), QStringLiteral("k1, k2"));
        QCOMPARE(s.page(QStringLiteral("e6@content")), QStringLiteral("desc"));
        QCOMPARE(s.page(QStringLiteral("body@bgcolor")), QStringLiteral("#C0C0C0"));
        QCOMPARE(s.page(QStringLiteral("TABLE1@border")), QStringLiteral("12"));
        QCOMPARE(s.page(QStringLiteral("TABLE1@bordercolorlight")), QStringLiteral("#FFFFFF"));
        QCOMPARE(s.page(QStringLiteral("TABLE1@bordercolordark")), QStringLiteral("#000000"));
        QCOMPARE(InlineStyle::declaration(s.page(QStringLiteral("TABLE1@style")), QStringLiteral("border-color")),
                 QStringLiteral("#FFFFFF #000000 #000000 #FFFFFF"));
        for (int n = 1; n <= 4; ++n) {
            const QString t = QStringLiteral("tRec%1@").arg(n);
            const QString f = QStringLiteral("fRec%1").arg(n);
            QCOMPARE(s.page(f), QStringLiteral("Кнопка %1").arg(n));
            QCOMPARE(s.page(f + "@size"), QString::number(n + 2));
            QCOMPARE(s.page(f + "@color"), colourNumberToHex(SitePalette::colour(n)));
            // Button n's link sits in anchor a(3+n), so buttons 1 to 4 use a4 to a7.
            QCOMPARE(s.page(QStringLiteral("a%1@href").arg(3 + n)), QStringLiteral("site%1.ru").arg(n));
            QCOMPARE(s.page(t + "bgcolor"), colourNumberToHex(SitePalette::colour(10 + n)));
            QCOMPARE(s.page(t + "bordercolorlight"), colourNumberToHex(SitePalette::colour(20 + n)));
            QCOMPARE(s.page(t + "bordercolordark"), colourNumberToHex(SitePalette::colour(30 + n)));
            // Each button's border-color follows light, dark, dark, light, as the frame's does.
            QCOMPARE(InlineStyle::declaration(s.page(t + "style"), QStringLiteral("border-color")),
                     QStringLiteral("%1 %2 %2 %1")
                         .arg(colourNumberToHex(SitePalette::colour(20 + n)),
                              colourNumberToHex(SitePalette::colour(30 + n))));
        }
        // Edits after the rebuild reach the new page and the selected button.
        c.textEdited(SiteTextBox::ButtonCaption, QStringLiteral("после"));
        QCOMPARE(s.page(QStringLiteral("fRec2")), QStringLiteral("после"));
        QCOMPARE(c.design().button(2).text, QStringLiteral("после"));
        QVERIFY(s.preview.toHtml() != pageBefore);
    }

    // A heading with a closing tag, a script and stray < and & must come out as text in the live
    // document, even after a size change rebuilds the page.
    void headingWithMarkupIsShownLiterally()
    {
        Constructor &s = *m_site;
        const QString heading = QStringLiteral("</div><script>alert(1)</script> a<b & c");
        s.logic.textEdited(SiteTextBox::HeadingText, heading);
        s.logic.sizeChosen(SiteSizeList::HeadingSize, QStringLiteral("48"));
        QCOMPARE(s.page(QStringLiteral("Nazva")), heading);
        QCOMPARE(s.page(QStringLiteral("title")), heading);
        // No element of the rebuilt page is a script, so the heading's markup never became
        // elements.
        for (const HtmlElement &element : s.preview.all())
            QVERIFY(element.tagName() != u"script");
        // What the view is served parses back to the same text.
        HtmlDocument served;
        served.setDocument(s.preview.toHtml());
        QCOMPARE(pageValue(served, QStringLiteral("Nazva")), heading);
        QCOMPARE(pageValue(served, QStringLiteral("title")), heading);
    }

    // load() discards every edit, the open palette and button 4's selection. It restores the
    // template design, the page and the controls exactly as at opening.
    void reopeningStartsFromTheDefaults()
    {
        Constructor &s = *m_site;
        const SiteDesign defaults = s.logic.design();
        const QString defaultPage = s.preview.toHtml();
        s.pick(SiteSwatch::HeadingColour, QStringLiteral("#FF0000"));
        s.pick(SiteSwatch::GlowColour, QStringLiteral("#00FF00"));
        s.logic.sizeChosen(SiteSizeList::HeadingSize, QStringLiteral("6"));
        s.logic.sizeChosen(SiteSizeList::GlowStrength, QStringLiteral("1"));
        s.logic.textEdited(SiteTextBox::MainText, QStringLiteral("x"));
        s.logic.tabClicked(SiteConstructor::kButtonsTab);
        s.logic.buttonSelected(4);
        s.logic.textEdited(SiteTextBox::ButtonCaption, QStringLiteral("y"));
        s.logic.swatchClicked(SiteSwatch::Background);

        s.logic.load();
        QCOMPARE(s.logic.design(), defaults);
        QCOMPARE(s.preview.toHtml(), defaultPage);
        QCOMPARE(s.view.swatchColour(SiteSwatch::HeadingColour), kNavy);
        QCOMPARE(s.view.listText(SiteSizeList::HeadingSize), QStringLiteral("42"));
        QCOMPARE(s.view.visiblePanes(), QList<int>{0});
        QVERIFY(!s.view.paletteVisible);
        QCOMPARE(s.logic.selectedButton(), 1);

        // A new window over new controls opens the same way.
        Constructor fresh(m_folder->path());
        fresh.logic.load();
        QCOMPARE(fresh.logic.design(), defaults);
        QCOMPARE(fresh.preview.toHtml(), defaultPage);
    }

    // Compiling trims the folder name and writes index.html under the working folder. The success
    // message names the folder, and the design and preview stay as they were.
    void compileWritesTheShownPage()
    {
        Constructor &s = *m_site;
        s.logic.textEdited(SiteTextBox::HeadingText, QStringLiteral("Мой сайт"));
        s.view.setBoxText(SiteTextBox::FolderName, QStringLiteral("  Проект-1  "));
        s.logic.compileClicked();
        const QString folder = m_folder->path() + QStringLiteral("/Проект-1");
        // The whole message is compared exactly, path with a forward slash and trailing " !!"
        // included.
        QCOMPARE(s.notifier.events, QStringList{QStringLiteral("Сайт успешно создан. Он находится в дирректории \"")
                                                + folder + QStringLiteral(" !!")});
        QFile index(folder + QStringLiteral("/index.html"));
        QVERIFY(index.open(QIODevice::ReadOnly));
        // The written bytes are decoded with Cp1251 before the text checks.
        const QString written = Cp1251::decode(index.readAll());
        QVERIFY(written.contains(QStringLiteral("<title>Мой сайт</title>")));
        // The written file has no kPictureBase in it, while the preview, checked below, still
        // does.
        QVERIFY(!written.contains(SiteTemplate::kPictureBase));
        // Browsers of today see the glow and the raised frame and buttons too.
        QVERIFY(written.contains(QStringLiteral("text-shadow: 0 0 10px #000080")));
        QVERIFY(written.contains(QStringLiteral("bordercolorlight=\"#0099CC\"")));
        QVERIFY(written.contains(QStringLiteral("border-style: solid; border-color: #0099CC #6600CC #6600CC #0099CC")));
        QVERIFY(
            written.contains(QStringLiteral("border-color: #66FFCC #3399FF #3399FF #66FFCC; "
                                            "--cell-edges: #3399FF #66FFCC #66FFCC #3399FF")));
        // This CSS rule styles the cells of tables carrying --cell-edges, so the edges of
        // individual cells show in browsers.
        QVERIFY(written.contains(QStringLiteral("table[style*=\"--cell-edges\"] > * > tr > td {")));
        // The design and the page stay as they were.
        QCOMPARE(s.logic.design().headingText, QStringLiteral("Мой сайт"));
        QVERIFY(s.preview.toHtml().contains(SiteTemplate::kPictureBase));
    }

    // Each kind of edit makes the design one the close box would lose.
    void closing_afterAnEdit_asksFirst_data()
    {
        QTest::addColumn<ConstructorDoings>("edit");
        using Edit = ConstructorDoings;
        // Rows cover typed text, a cleared box, size choices, colours from swatches, and a button
        // other than the first.
        QTest::newRow("heading typed") << Edit(
            [](Constructor &s) { s.logic.textEdited(SiteTextBox::HeadingText, "Мой сайт"); });
        QTest::newRow("keywords typed") << Edit(
            [](Constructor &s) { s.logic.textEdited(SiteTextBox::Keywords, "слово"); });
        QTest::newRow("e-mail cleared") << Edit([](Constructor &s) { s.logic.textEdited(SiteTextBox::Email, ""); });
        QTest::newRow("heading size") << Edit(
            [](Constructor &s) { s.logic.sizeChosen(SiteSizeList::HeadingSize, "72"); });
        QTest::newRow("frame border") << Edit(
            [](Constructor &s) { s.logic.sizeChosen(SiteSizeList::FrameBorder, "1"); });
        QTest::newRow("background colour") << Edit([](Constructor &s) { s.pick(SiteSwatch::Background, "#FFC0C0"); });
        QTest::newRow("glow colour") << Edit([](Constructor &s) { s.pick(SiteSwatch::GlowColour, "#FF0000"); });
        QTest::newRow("button 3 caption") << Edit([](Constructor &s) {
            s.logic.buttonSelected(3);
            s.logic.textEdited(SiteTextBox::ButtonCaption, "Купить");
        });
        QTest::newRow("button edge colour")
            << Edit([](Constructor &s) { s.pick(SiteSwatch::ButtonDarkEdge, "#000000"); });
    }

    void closing_afterAnEdit_asksFirst()
    {
        QFETCH(ConstructorDoings, edit);
        Constructor &s = *m_site;
        QVERIFY(!s.logic.hasUnwrittenChanges());
        edit(s);
        QVERIFY(s.logic.hasUnwrittenChanges());
        // The notifier answers the two questions in the order given, so the first mayClose() gets
        // the refusal and the second the consent.
        s.notifier.answers = {false, true};
        QVERIFY(!s.logic.mayClose()); // "Нет": the window stays, with its design
        QVERIFY(s.logic.hasUnwrittenChanges());
        QVERIFY(s.logic.mayClose());
        QCOMPARE(s.notifier.events, (QStringList{SiteConstructor::kCloseQuestion, SiteConstructor::kCloseQuestion}));
    }

    // Nothing asked when nothing would be lost: no edit, only looking around, an edit
    // taken back, or a design written since its last edit.
    void closing_withNothingToLose_asksNothing_data()
    {
        QTest::addColumn<ConstructorDoings>("doings");
        using Doings = ConstructorDoings;
        QTest::newRow("opened only") << Doings([](Constructor &) {});
        QTest::newRow("tabs, palette, selectors, folder name") << Doings([](Constructor &s) {
            // Tabs, the palette, a button selector and the folder name change no value of the
            // design.
            for (int tab = 0; tab < SiteConstructor::kTabCount; ++tab)
                s.logic.tabClicked(tab);
            s.logic.swatchClicked(SiteSwatch::MainTextColour);
            s.logic.buttonSelected(4);
            s.logic.textEdited(SiteTextBox::FolderName, "Другая папка");
        });
        // Each value ends where it was at opening, and the flag follows the design's values rather
        // than whether an edit happened.
        QTest::newRow("an edit taken back") << Doings([](Constructor &s) {
            const QString heading = s.logic.design().headingText;
            s.logic.textEdited(SiteTextBox::HeadingText, heading + "x");
            s.logic.textEdited(SiteTextBox::HeadingText, heading);
            s.logic.sizeChosen(SiteSizeList::GlowStrength, "2");
            s.logic.sizeChosen(SiteSizeList::GlowStrength, "10");
        });
        // Compiling writes the design and clears the flag. The success message is dropped so the
        // later check sees only closing questions.
        QTest::newRow("written after the edits") << Doings([](Constructor &s) {
            s.logic.textEdited(SiteTextBox::MainText, "Новый текст");
            s.pick(SiteSwatch::Background, "#FFC0C0");
            s.view.setBoxText(SiteTextBox::FolderName, "Проект-1");
            s.logic.compileClicked();
            s.notifier.events.clear();
        });
    }

    void closing_withNothingToLose_asksNothing()
    {
        QFETCH(ConstructorDoings, doings);
        Constructor &s = *m_site;
        doings(s);
        QVERIFY(!s.logic.hasUnwrittenChanges());
        QVERIFY(s.logic.mayClose());
        QCOMPARE(s.notifier.events, QStringList());
    }

    // A write that did not happen leaves the design unwritten; one edit after a write
    // makes it unwritten again.
    void closing_afterAFailedWriteOrALaterEdit_asks()
    {
        Constructor &s = *m_site;
        s.logic.textEdited(SiteTextBox::MainText, "Новый текст");
        // A blank folder name makes the compile fail, so the flag stays set.
        s.view.setBoxText(SiteTextBox::FolderName, "   ");
        s.logic.compileClicked();
        QVERIFY(s.logic.hasUnwrittenChanges());
        s.view.setBoxText(SiteTextBox::FolderName, "Проект-1");
        s.logic.compileClicked();
        QVERIFY(!s.logic.hasUnwrittenChanges());
        s.logic.sizeChosen(SiteSizeList::MainTextSize, "7");
        // Events are cleared so only the single closing question is counted.
        s.notifier.events.clear();
        QVERIFY(!s.logic.mayClose());
        QCOMPARE(s.notifier.events, QStringList{SiteConstructor::kCloseQuestion});
    }

    // Settings whose values name each other ("%EARN%" would become 729 billion characters),
    // as another program could write them into a block: reading the block refuses them, and
    // should such settings reach the constructor all the same, its template is refused
    // before it grows, the participant hears why, and the process stays small.
    void runawayBlockKeepsMemoryBounded()
    {
        QTemporaryDir folder;
        const QString program = folder.filePath(QStringLiteral("program"));
        // The program file is 1000 bytes of filler, with the raw settings block appended after
        // them.
        writeFile(program, QByteArray(1000, 'z'));
        appendRawConfigBlock(program, runawayChainSettings());
        const ReadBlockResult read = readSettingsBlock(program);
        QVERIFY(read.failure);
        QCOMPARE(read.failure->what, Failure::What::BlockRunsAway);

        // ru_maxrss is a high-water mark, so the difference bounds what loading the constructor
        // added to the peak.
        const long peakBefore = peakResidentKilobytes();
        // The third argument hands the runaway settings straight to the constructor, bypassing the
        // block reader that refused them above.
        Constructor s(folder.path(), nullptr, runawayChainSettings());
        s.logic.load();
        const long grownMegabytes = (peakResidentKilobytes() - peakBefore) / 1024;
        // Growth must stay under 200 MB; on failure the message prints the measured figure.
        QVERIFY2(grownMegabytes < 200, qPrintable(QString::number(grownMegabytes)));
        // The help page names no setting: only the template is refused.
        QCOMPARE(s.notifier.events.size(), 1);
        QVERIFY2(s.notifier.events.at(0).contains(QStringLiteral("шаблон сайта")), qPrintable(s.notifier.events.at(0)));
        // The refused template leaves no site page, and the preview holds no "%EMAIL%" marker.
        QVERIFY(s.logic.siteHtml().isEmpty());
        QVERIFY(!s.preview.toHtml().contains(QStringLiteral("%EMAIL%")));
    }

private:
    // getrusage reports this process's peak resident set; on Linux ru_maxrss is in kilobytes,
    // which the caller divides by 1024 to get megabytes.
    static long peakResidentKilobytes()
    {
        rusage usage{};
        ::getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss;
    }
};

QTEST_GUILESS_MAIN(SiteConstructorTest)
#include "tst_site_constructor.moc"
