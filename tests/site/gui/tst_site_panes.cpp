/*
 * Checks the constructor window's tab row, its eight option panes, their controls and the colour
 * palette as they are laid out, before any logic fills them. The test case builds one shared
 * window once: build makes the tabs and the first pane, and buildPane makes each of the other
 * panes. Every test then finds controls by object name and compares them with the SiteControls
 * that build returned, checking geometry, fonts, colours and first contents. The last test shows
 * the palette and clicks two of its cells, so it leaves the window in a different state from the
 * others.
 */
#include "HandCursor.h"
#include "SitePalette.h"
#include "ColourSwatch.h"
#include "FaceButton.h"
#include "PaletteFrame.h"
#include "PlainTextBox.h"
#include "SitePanes.h"
#include "SizeListBox.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

// The tab row, the option panes (each made) and the palette as they are laid out, before
// the constructor's logic has put anything in.
class SitePanesTest final : public QObject {
    Q_OBJECT

private:
    QWidget window;
    SiteControls controls;
    PaletteFrame *palette = nullptr;

    template <typename T>
    T *child(const QString &name) const
    {
        // Searches all descendants by object name and gives null when nothing matches, which the
        // tests check with QVERIFY.
        return window.findChild<T *>(name);
    }

    static bool isHandCursor(const QWidget *widget)
    {
        const QCursor hand = handCursor();
        // Bitmap cursors can share one shape value, so the hot spot is compared as well to tell
        // the hand cursor from another bitmap cursor.
        return widget->cursor().shape() == hand.shape() && widget->cursor().hotSpot() == hand.hotSpot();
    }

private slots:
    void initTestCase()
    {
        // 822 is also where the last tab ends in the tab table below, so the tabs span the full
        // window width.
        window.resize(822, 538);
        controls = SitePanes::build(&window);
        // Starts at 1 because build has already made pane 0, as the any-order test confirms
        // through built[0].
        for (int pane = 1; pane < SitePanes::kPaneCount; ++pane)
            QVERIFY(SitePanes::buildPane(controls, pane));
        palette = new PaletteFrame(&window);
    }

    void tabs_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("width");
        const QStringList captions{"Название",   "Осн.текст", "Доп.текст",  "Личное", "Невидимое",
                                   "Оформление", "Реклама",   "Компиляция", "Помощь"};
        // Ten edges for nine tabs. Each width is the gap to the next edge, e.g. tab 3 runs from
        // 264 to 360, so its width is 96, and the last tab is 822 - 744 = 78 wide.
        const QList<int> lefts{0, 88, 176, 264, 360, 448, 552, 648, 744, 822};
        for (int i = 0; i < 9; ++i)
            QTest::addRow("BB_%d", i) << i << captions[i] << lefts[i] << lefts[i + 1] - lefts[i];
    }

    void tabs()
    {
        QFETCH(int, tab);
        QFETCH(QString, caption);
        QFETCH(int, left);
        QFETCH(int, width);
        auto *button = child<FaceButton>(QStringLiteral("BB_%1").arg(tab));
        QVERIFY(button);
        QCOMPARE(controls.tabs[std::size_t(tab)], button);
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->geometry(), QRect(left, 368, width, 17));
        QCOMPARE(button->font().family(), QString("Verdana"));
        QCOMPARE(button->font().pointSizeF(), 9.75);
        // Only the first tab starts with a different face from the rest, as the selected one.
        QCOMPARE(button->face(), tab == 0 ? 0xFFE0C0u : 0xFFFFC0u);
    }

    void panes()
    {
        for (int i = 0; i < 8; ++i) {
            auto *pane = child<QFrame>(QStringLiteral("frmOpt_%1").arg(i));
            QVERIFY(pane);
            QCOMPARE(pane->geometry(), QRect(0, 384, 825, 153));
            QCOMPARE(pane->palette().color(QPalette::Window), QColor(29, 36, 50));
            QCOMPARE(pane->frameShape(), QFrame::NoFrame);
            // Only pane 0 starts visible; the other seven are built but hidden.
            QCOMPARE(pane->isVisibleTo(&window), i == 0);
        }
    }

    // Every heading and caption, on its pane; headings bold Verdana in yellow, captions orange.
    void labels_data()
    {
        QTest::addColumn<int>("pane");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("heading");
        // The caption text doubles as the row name. Rows are captions unless marked as headings.
        auto add = [](int pane, const char *text, bool heading = false) {
            QTest::newRow(text) << pane << QString::fromUtf8(text) << heading;
        };
        add(0, "1. Заголовок сайта:", true);
        add(0, "1.1. Текст заголовка сайта:");
        add(0, "1.2. Размер текста (1-260):");
        add(0, "1.4. Размер тени (1-64):");
        add(0, "1.3. Цвет текста:");
        add(0, "1.5. Цвет тени:");
        add(1, "2. Основной текст:", true);
        add(1, "2.1. Набор основного текста:");
        add(1, "2.2. Размер текста:");
        add(1, "2.3. Цвет текста:");
        add(2, "3. Дополнительный текст:", true);
        add(2, "3.1. Набор дополнительного текста:");
        add(2, "3.2. Размер текста:");
        add(2, "3.3. Цвет текста:");
        add(3, "4. Личные данные:", true);
        add(3, "4.1. Email:");
        add(3, "4.2. Ссылка для скачивания:");
        add(4, "5. Невидимое (МЕТА-ТЕГИ):", true);
        add(4, "5.1. Ключевые слова:");
        add(4, "5.2. Описание:");
        add(5, "6. Оформление страницы:", true);
        add(5, "6.1. Цвет фона:");
        add(5, "6.3. Цвет обрамления (снаружи):");
        add(5, "6.2. Толщина обрамления:");
        add(5, "6.4.Цвет обрамления (внутри):");
        add(6, "7. Рекламная кнопка-1:", true);
        add(6, "7.1. Текст в кнопке:");
        add(6, "7.2. Размер текста:");
        add(6, "7.3. Цвет текста:");
        add(6, "7.4 Ссылка:");
        add(6, "7.5. Цвет кнопки:");
        add(6, "7.6. Цвет светлой грани:");
        add(6, "7.7. Цвет темной грани:");
        add(7, "Компиляция (создание) сайта:", true);
        add(7, "Введите навазние папки, в которую будет скомпилирован сайт:");
    }

    void labels()
    {
        QFETCH(int, pane);
        QFETCH(QString, text);
        QFETCH(bool, heading);
        const QFrame *frame = controls.panes[std::size_t(pane)];
        const QLabel *found = nullptr;
        for (const QLabel *label : frame->findChildren<QLabel *>()) {
            if (label->text() == text)
                found = label;
        }
        QVERIFY(found);
        QVERIFY(found->objectName().startsWith(heading ? "Label1_" : "Label2_"));
        QCOMPARE(found->palette().color(QPalette::WindowText), heading ? QColor(255, 255, 0) : QColor(255, 128, 0));
        QCOMPARE(found->font().bold(), heading);
        if (heading) {
            QCOMPARE(found->font().family(), QString("Verdana"));
            QCOMPARE(found->font().pointSizeF(), 9.75);
        }
        // Nothing of it is cut off, by its pane or by its own box, wrapped or not.
        QVERIFY(frame->rect().contains(found->geometry()));
        // A wrapped label is measured inside its own width with a tall bound of 1000, so only the
        // height the wrapped text needs is compared. An unwrapped label needs one line as wide as
        // its text.
        const QRect needed =
            found->wordWrap()
                ? found->fontMetrics().boundingRect(QRect(0, 0, found->width(), 1000), Qt::TextWordWrap, text)
                : QRect(0, 0, found->fontMetrics().horizontalAdvance(text), found->fontMetrics().height());
        QVERIFY2(needed.width() <= found->width() && needed.height() <= found->height(), qPrintable(text));
    }

    // The captions of a pane share one font and size, and none lies over another control.
    void captionsOfAPane_oneSizeAndClearOfTheControls()
    {
        for (const QFrame *frame : controls.panes) {
            QList<const QLabel *> captions;
            for (const QLabel *label : frame->findChildren<QLabel *>()) {
                if (label->objectName().startsWith("Label2_"))
                    captions << label;
            }
            // Every pane must have at least one caption, so a pane built without captions fails
            // here instead of passing with nothing checked.
            QVERIFY(!captions.isEmpty());
            for (const QLabel *caption : captions) {
                QCOMPARE(caption->font(), captions.first()->font());
                QVERIFY2(caption->font().pointSizeF() >= 6.0, qPrintable(caption->text()));
                // Only the pane's direct children are checked for overlap, so controls nested
                // inside another child are not compared.
                for (const QWidget *other : frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                    if (other != caption)
                        QVERIFY2(!caption->geometry().intersects(other->geometry()),
                                 qPrintable(caption->text() + " / " + other->objectName()));
                }
            }
        }
    }

    // Panes are made when first needed, in any order: each holds the same controls under
    // the same names as when all are made in order, captions numbered in reading order.
    void panesMadeInAnyOrder_sameControlsAndNames()
    {
        auto names = [this](const QWidget &parent) {
            QStringList found;
            for (const QWidget *widget : parent.findChildren<QWidget *>()) {
                // The palette is a child of the shared window but not of the window built here, so
                // it and its cells are left out or the two lists could never match.
                if (widget == palette || palette->isAncestorOf(widget))
                    continue;
                // Unnamed widgets and Qt's own "qt_" parts are skipped. Each entry joins parent,
                // name and any label text, so a control that moves to another pane or changes its
                // caption also makes the lists differ.
                if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_"))
                    found << widget->parentWidget()->objectName() + '/' + widget->objectName() + '/'
                                 + (qobject_cast<const QLabel *>(widget) ? qobject_cast<const QLabel *>(widget)->text()
                                                                         : QString());
            }
            // Sorted so that the order in which panes were made plays no part in the comparison.
            found.sort();
            return found;
        };
        QWidget backwards;
        SiteControls made = SitePanes::build(&backwards);
        QVERIFY(made.built[0]);
        for (int pane = 1; pane < SitePanes::kPaneCount; ++pane) {
            QVERIFY(!made.built[std::size_t(pane)]);
            QVERIFY(controls.panes[std::size_t(pane)]->findChildren<QWidget *>().size() > 0);
            QVERIFY(made.panes[std::size_t(pane)]->findChildren<QWidget *>().isEmpty());
        }
        for (int pane = SitePanes::kPaneCount - 1; pane >= 1; --pane)
            QVERIFY(SitePanes::buildPane(made, pane));
        // A pane already made is not made again, and buildPane says so by returning false.
        QVERIFY(!SitePanes::buildPane(made, 3)); // once only
        QCOMPARE(names(backwards), names(window));
        QStringList captions;
        for (const QWidget *widget : window.findChildren<QLabel *>()) {
            if (widget->objectName().startsWith("Label2_"))
                captions << widget->objectName();
        }
        // All 27 captions, Label2_0 to Label2_26, must be present with no gaps, whatever order the
        // panes were made in.
        QCOMPARE(captions.size(), 27);
        for (int n = 0; n < 27; ++n)
            QVERIFY2(captions.contains(QStringLiteral("Label2_%1").arg(n)), qPrintable(QString::number(n)));
    }

    void headingsOfThePanesGivenPlaces()
    {
        QCOMPARE(child<QLabel>("Label1_6")->geometry(), QRect(0, 8, 265, 17));
        // Label1_54 sits in the same place on its own pane as the button pane's heading.
        QCOMPARE(child<QLabel>("Label1_54")->geometry(), QRect(0, 8, 265, 17));
        QCOMPARE(controls.buttonPaneHeading, child<QLabel>("Label1_6"));
    }

    void textBoxes_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("pane");
        QTest::addColumn<bool>("severalLines");
        QTest::addColumn<QString>("firstText");
        // An empty rect means the layout sets the place; only boxes with a given rect have their
        // geometry compared.
        QTest::addColumn<QRect>("place"); // empty: left to the layout
        QTest::newRow("heading") << int(SiteTextBox::HeadingText) << "Text1_0" << 0 << true << "Текст Заголовка\n"
                                 << QRect();
        QTest::newRow("main") << int(SiteTextBox::MainText) << "Text1_1" << 1 << true << "" << QRect();
        QTest::newRow("additional") << int(SiteTextBox::ExtraText) << "Text1_2" << 2 << true << "" << QRect();
        QTest::newRow("description") << int(SiteTextBox::Description) << "Text1_3" << 4 << true << "Описание сайта\n"
                                     << QRect();
        QTest::newRow("keywords") << int(SiteTextBox::Keywords) << "Text1_4" << 4 << true
                                  << "Ключевые слова через запятую\n"
                                  << QRect();
        QTest::newRow("button caption") << int(SiteTextBox::ButtonCaption) << "Text1_5" << 6 << false << ""
                                        << QRect(0, 48, 329, 21);
        QTest::newRow("button link") << int(SiteTextBox::ButtonLink) << "Text1_6" << 6 << false << ""
                                     << QRect(0, 88, 793, 19);
        QTest::newRow("folder name") << int(SiteTextBox::FolderName) << "Text1_8" << 7 << false << "Проект-1"
                                     << QRect(16, 80, 793, 19);
        QTest::newRow("email") << int(SiteTextBox::Email) << "Text2_0" << 3 << false << "" << QRect();
        QTest::newRow("download") << int(SiteTextBox::DownloadLink) << "Text2_1" << 3 << false << "" << QRect();
    }

    void textBoxes()
    {
        QFETCH(int, box);
        QFETCH(QString, name);
        QFETCH(int, pane);
        QFETCH(bool, severalLines);
        QFETCH(QString, firstText);
        QFETCH(QRect, place);
        QWidget *widget = child<QWidget>(name);
        QVERIFY(widget);
        QCOMPARE(widget->parentWidget(), controls.panes[std::size_t(pane)]);
        QCOMPARE(widget->palette().color(QPalette::Base), QColor(255, 255, 128));
        // Whether or not it has a fixed place, every box must lie wholly inside its pane.
        if (!place.isEmpty())
            QCOMPARE(widget->geometry(), place);
        QVERIFY(controls.panes[std::size_t(pane)]->rect().contains(widget->geometry()));
        // Multi-line boxes are expected to be PlainTextBox and to be listed in textBoxes;
        // single-line ones are QLineEdit and are listed in lineBoxes.
        if (severalLines) {
            auto *edit = qobject_cast<PlainTextBox *>(widget); // pastes only what has text
            QVERIFY(edit);
            QCOMPARE(controls.textBoxes.at(SiteTextBox(box)), edit);
            QCOMPARE(edit->toPlainText(), firstText);
            QCOMPARE(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        } else {
            auto *edit = qobject_cast<QLineEdit *>(widget);
            QVERIFY(edit);
            QCOMPARE(controls.lineBoxes.at(SiteTextBox(box)), edit);
            QCOMPARE(edit->text(), firstText);
        }
    }

    void textBoxSizesGiven()
    {
        QCOMPARE(child<QWidget>("Text1_0")->size(), QSize(817, 29));
        QCOMPARE(child<QWidget>("Text1_1")->size(), QSize(825, 81));
        QCOMPARE(child<QWidget>("Text1_2")->size(), QSize(825, 81));
    }

    void lists_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<QString>("entries");
        QTest::addColumn<QString>("firstText");
        QTest::newRow("Combo1_0")
            << int(SiteSizeList::HeadingSize)
            << "6 8 10 12 14 16 18 22 28 32 36 42 48 56 64 72 88 100 120 140 160 180 200 220 240 260"
            << "42";
        QTest::newRow("Combo1_1") << int(SiteSizeList::GlowStrength)
                                  << "1 2 3 4 5 6 7 8 9 10 11 12 14 16 18 22 28 32 36 42 48 56 64"
                                  << "10";
        QTest::newRow("Combo1_2") << int(SiteSizeList::MainTextSize) << "1 2 3 4 5 6 7"
                                  << "3";
        QTest::newRow("Combo1_3") << int(SiteSizeList::ExtraTextSize) << "1 2 3 4 5 6 7"
                                  << "3";
        QTest::newRow("Combo1_4") << int(SiteSizeList::FrameBorder) << "1 2 3 4 5 6 7 8 9 10 11 12 14 16 18 22 28 32 36"
                                  << "5";
        QTest::newRow("Combo1_5") << int(SiteSizeList::ButtonTextSize) << "1 2 3 4 5 6 7"
                                  << "3";
    }

    void lists()
    {
        QFETCH(int, list);
        QFETCH(QString, entries);
        QFETCH(QString, firstText);
        // The row's data tag is the combo's object name, so each row finds its own list by the
        // tag.
        auto *combo = child<SizeListBox>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(combo);
        QCOMPARE(controls.lists.at(SiteSizeList(list)), combo);
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        QCOMPARE(items.join(' '), entries);
        QCOMPARE(combo->currentText(), firstText);
        // The size shown must match the current text, not only the item the list has selected.
        QCOMPARE(combo->shownSize(), firstText);
        QCOMPARE(combo->currentIndex(), combo->findText(firstText)); // the drop-down opens there
        QVERIFY(combo->isEditable());
        QCOMPARE(combo->lineEdit()->palette().color(QPalette::Base), QColor(255, 255, 128));
    }

    void swatches()
    {
        const QList<int> numbers{0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11};
        // Eleven swatches: numbers 0 to 11 with 5 left out, which the next line checks is truly
        // absent.
        QCOMPARE(int(controls.swatches.size()), int(numbers.size()));
        QVERIFY(!child<QWidget>("Label3_5"));
        for (int n : numbers) {
            auto *swatch = child<ColourSwatch>(QStringLiteral("Label3_%1").arg(n));
            QVERIFY2(swatch, qPrintable(QString::number(n)));
            QCOMPARE(controls.swatches.at(SiteSwatch(n)), swatch);
            QCOMPARE(swatch->size(), QSize(73, 17));
            QCOMPARE(swatch->frameShape(), QFrame::Box);
            QCOMPARE(swatch->lineWidth(), 1);
            QVERIFY(isHandCursor(swatch));
            // The default label colour: the button face, "#000080" to the logic.
            QCOMPARE(swatch->colour(), ColourSwatch::kButtonFace);
            // The shown colour is compared with the application's button colour for the platform,
            // so the check holds whatever the style.
            QCOMPARE(swatch->shownColour(), QApplication::palette().color(QPalette::Button));
        }
        const QMap<QString, QRect> given{{"Label3_8", QRect(480, 48, 73, 17)},
                                         {"Label3_9", QRect(8, 128, 73, 17)},
                                         {"Label3_10", QRect(112, 128, 73, 17)},
                                         {"Label3_11", QRect(256, 128, 73, 17)}};
        for (auto it = given.begin(); it != given.end(); ++it)
            QCOMPARE(child<QWidget>(it.key())->geometry(), it.value());
    }

    void swatch_showsTheColourOfItsNumber()
    {
        ColourSwatch swatch;
        swatch.setColour(0x3399FF); // red in the lowest byte
        // Reading the number from its lowest byte up: FF is red, 99 green and 33 blue, so the
        // shown colour is (255, 153, 51) while the stored number is unchanged.
        QCOMPARE(swatch.shownColour(), QColor(0xFF, 0x99, 0x33));
        QCOMPARE(swatch.colour(), 0x3399FF);
    }

    void buttonSelectorsAndTheirList()
    {
        for (int n = 1; n <= 4; ++n) {
            auto *selector = child<FaceButton>(QStringLiteral("Command1_%1").arg(n));
            QVERIFY(selector);
            QCOMPARE(controls.selectors[std::size_t(n - 1)], selector);
            QCOMPARE(selector->text(), QStringLiteral("Кнопка-%1").arg(n));
            // Selectors stack down the pane 16 pixels apart, e.g. Command1_3 sits at y 48.
            QCOMPARE(selector->geometry(), QRect(672, 16 * n, 121, 17));
            // Only the first selector starts with a different face from the other three, as the
            // current one.
            QCOMPARE(selector->face(), n == 1 ? 0x00C000u : 0xC0FFC0u);
        }
        QCOMPARE(child<QWidget>("Combo1_5")->geometry(), QRect(352, 48, 41, 21));
    }

    void compileButton()
    {
        auto *button = child<FaceButton>("Command3");
        QVERIFY(button);
        QCOMPARE(controls.compile, button);
        QCOMPARE(button->text(), QString("КОМПИЛИРОВАТЬ!"));
        QCOMPARE(button->geometry(), QRect(88, 112, 625, 25));
        QCOMPARE(button->face(), 0xFFC0C0u);
        QCOMPARE(button->font().family(), QString("MS Sans Serif"));
        QCOMPARE(button->font().pointSizeF(), 13.5);
    }

    void palette_hasItsCellsTopToBottom()
    {
        QCOMPARE(palette->objectName(), QString("Frame1"));
        QCOMPARE(palette->geometry(), QRect(0, 0, 49, 377));
        QCOMPARE(palette->palette().color(QPalette::Window), QColor(255, 255, 192));
        for (int cell = 0; cell < SitePalette::cellCount; ++cell) {
            // Cell names are offset by 7, so cell 0 is Label1_7 and cell 46 is Label1_53.
            auto *swatch = palette->findChild<ColourSwatch *>(QStringLiteral("Label1_%1").arg(cell + 7));
            QVERIFY(swatch);
            QCOMPARE(palette->cell(cell), swatch);
            // Cells sit 8 pixels apart but are 9 high, so each one overlaps the next by one pixel.
            // Cell 46 starts at 368, and its last row, 376, is the palette's last row.
            QCOMPARE(swatch->geometry(), QRect(0, 8 * cell, 49, 9));
            QCOMPARE(swatch->colour(), SitePalette::colour(cell));
            QVERIFY(isHandCursor(swatch));
            QVERIFY(palette->rect().contains(swatch->geometry()));
        }
    }

    void palette_reportsTheCellClicked()
    {
        // The palette is shown first, since until now it has not been visible for the clicks to
        // reach.
        palette->show();
        QSignalSpy clicked(palette, &PaletteFrame::cellClicked);
        // The click point (20, 4) lies inside a cell's 49 by 9 box. The signal is expected to
        // carry the number of the cell clicked.
        QTest::mouseClick(palette->cell(6), Qt::LeftButton, Qt::NoModifier, QPoint(20, 4));
        QTest::mouseClick(palette->cell(46), Qt::LeftButton, Qt::NoModifier, QPoint(20, 4));
        QCOMPARE(clicked.size(), 2);
        QCOMPARE(clicked.at(0).at(0).toInt(), 6);
        QCOMPARE(clicked.at(1).at(0).toInt(), 46);
    }
};

// QTEST_MAIN rather than the GUI-less form, because these tests create widgets and need a full
// application object.
QTEST_MAIN(SitePanesTest)
#include "tst_site_panes.moc"
