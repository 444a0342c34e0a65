/*
 * Checks the advertising-button pane of the site constructor through the fixture's m_site. Each
 * case drives the logic object with the calls a view would make: buttonSelected, textEdited,
 * sizeChosen and pick. It then checks three places that must agree: the fake view's controls, the
 * stored design from design(), and the preview page. page() reads the preview by element id, and
 * an "@name" suffix picks an attribute. Button n's caption is element fRecn, its table is tRecn
 * and its link is anchor a(3+n), so button 1 links through a4 and button 4 through a7.
 */
#include "ConstructorFixture.h"

#include "ButtonEditor.h"
#include "InlineStyle.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The opened() override clicks the buttons tab once the fixture has opened the constructor, so
// each case here expects to begin on the buttons pane with button 1 selected rather than on the
// first tab.
class ButtonEditorTest : public ConstructorTestCase {
    Q_OBJECT

    void opened(Constructor &site) override { site.logic.tabClicked(SiteConstructor::kButtonsTab); }

private slots:
    // On entry only selector 1 has the marked face and only pane 6 is visible. The controls show
    // button 1's template values, and colours reach the swatches as numbers converted from the
    // stored hex strings.
    void paneOpensOnButtonOne()
    {
        const Constructor &s = *m_site;
        QCOMPARE(s.view.buttonHeading, QStringLiteral("7. Рекламная кнопка-1."));
        QCOMPARE(s.view.selectorFaces.value(1), ButtonEditor::kMarkedSelectorFace);
        for (int n = 2; n <= 4; ++n)
            QCOMPARE(s.view.selectorFaces.value(n), ButtonEditor::kSelectorFace);
        QCOMPARE(s.logic.selectedButton(), 1);
        QCOMPARE(s.logic.markedSelector(), 1);
        QCOMPARE(s.view.visiblePanes(), QList<int>{6});
        const AdvertisingButton &b = s.logic.design().button(1);
        QCOMPARE(s.view.boxText(SiteTextBox::ButtonCaption), b.text);
        QCOMPARE(s.view.boxText(SiteTextBox::ButtonLink), QStringLiteral("http://platnye-oprosy.ru"));
        QCOMPARE(s.view.listText(SiteSizeList::ButtonTextSize), QStringLiteral("2"));
        QCOMPARE(s.view.swatchColour(SiteSwatch::ButtonTextColour), hexToColourNumber(QStringLiteral("#000080")));
        QCOMPARE(s.view.swatchColour(SiteSwatch::ButtonColour), hexToColourNumber(QStringLiteral("#99CCFF")));
    }

    void selectingShowsTheHeadingAndMarksOneSelector()
    {
        Constructor &s = *m_site;
        s.logic.buttonSelected(2);
        QCOMPARE(s.view.buttonHeading, QStringLiteral("7. Рекламная кнопка-2."));
        for (int n = 1; n <= 4; ++n)
            QCOMPARE(s.view.selectorFaces.value(n),
                     n == 2 ? ButtonEditor::kMarkedSelectorFace : ButtonEditor::kSelectorFace);
        // The snapshot shows that selecting the button already selected redraws no selector,
        // heading or box.
        const FakeSiteView before = s.view;
        s.logic.buttonSelected(2);
        QCOMPARE(s.view.selectorFaces, before.selectorFaces);
        QCOMPARE(s.view.buttonHeading, before.buttonHeading);
        QCOMPARE(s.view.boxes, before.boxes);
        QCOMPARE(s.logic.selectedButton(), 2);
        // Selectors run from 1 to 4, so 5 is ignored and button 2 stays selected.
        s.logic.buttonSelected(5);
        QCOMPARE(s.logic.selectedButton(), 2);
    }

    // The caption typed for button 3 is kept in its record. Switching to button 1 and back reloads
    // it into the box, markup characters included, while the page holds each caption in its own
    // element and button 1's record stays unchanged.
    void switchingButtonsKeepsEdits()
    {
        Constructor &s = *m_site;
        const AdvertisingButton first = s.logic.design().button(1);
        s.logic.buttonSelected(3);
        s.logic.textEdited(SiteTextBox::ButtonCaption, QStringLiteral("Новая <подпись>"));
        s.logic.buttonSelected(1);
        QCOMPARE(s.view.boxText(SiteTextBox::ButtonCaption), first.text);
        s.logic.buttonSelected(3);
        QCOMPARE(s.view.boxText(SiteTextBox::ButtonCaption), QStringLiteral("Новая <подпись>"));
        QCOMPARE(s.page(QStringLiteral("fRec3")), QStringLiteral("Новая <подпись>"));
        QCOMPARE(s.page(QStringLiteral("fRec1")), first.text);
        QCOMPARE(s.logic.design().button(1), first);
    }

    // Leaving the pane and clicking its tab again resets the selection to button 1 and clears
    // selector 4's mark. The next link edit therefore goes to a4, and button 4's anchor a7 keeps
    // its template link.
    void reopeningThePaneSelectsButtonOne()
    {
        Constructor &s = *m_site;
        s.logic.buttonSelected(4);
        s.logic.tabClicked(0);
        s.logic.tabClicked(SiteConstructor::kButtonsTab);
        QCOMPARE(s.view.buttonHeading, QStringLiteral("7. Рекламная кнопка-1."));
        QCOMPARE(s.logic.selectedButton(), 1);
        QCOMPARE(s.view.selectorFaces.value(4), ButtonEditor::kSelectorFace);
        s.logic.textEdited(SiteTextBox::ButtonLink, QStringLiteral("one.ru"));
        QCOMPARE(s.page(QStringLiteral("a4@href")), QStringLiteral("one.ru"));
        QCOMPARE(s.page(QStringLiteral("a7@href")), QStringLiteral("http://partnerki-katalog.ru"));
    }

    // The swatch captioned "light" holds the dark edge, and the other way round.
    void edgeSwatchesAreCrossedOver()
    {
        Constructor &s = *m_site;
        s.logic.buttonSelected(2);
        // The dark-edge swatch writes bordercolordark and the darkEdge field. The light edge stays
        // at button 2's template value, #FFFF99.
        s.pick(SiteSwatch::ButtonDarkEdge, QStringLiteral("#FFFFFF"));
        QCOMPARE(s.page(QStringLiteral("tRec2@bordercolordark")), QStringLiteral("#FFFFFF"));
        QCOMPARE(s.logic.design().button(2).darkEdge, QStringLiteral("#FFFFFF"));
        QCOMPARE(s.page(QStringLiteral("tRec2@bordercolorlight")), QStringLiteral("#FFFF99"));
        s.pick(SiteSwatch::ButtonLightEdge, QStringLiteral("#000000"));
        QCOMPARE(s.page(QStringLiteral("tRec2@bordercolorlight")), QStringLiteral("#000000"));
        QCOMPARE(s.logic.design().button(2).lightEdge, QStringLiteral("#000000"));
        // The inline border-color lists top, right, bottom and left as light, dark, dark, light,
        // so #000000 light with #FFFFFF dark gives "#000000 #FFFFFF #FFFFFF #000000".
        QCOMPARE(InlineStyle::declaration(s.page(QStringLiteral("tRec2@style")), QStringLiteral("border-color")),
                 QStringLiteral("#000000 #FFFFFF #FFFFFF #000000"));

        // Selecting away and back reloads both edge swatches from button 2's stored record, not
        // from the last picks in the view.
        s.logic.buttonSelected(1);
        s.logic.buttonSelected(2);
        QCOMPARE(s.view.swatchColour(SiteSwatch::ButtonDarkEdge), hexToColourNumber(QStringLiteral("#FFFFFF")));
        QCOMPARE(s.view.swatchColour(SiteSwatch::ButtonLightEdge), hexToColourNumber(QStringLiteral("#000000")));
    }

    // Each row gives an edit (a callable applying the value through one control), the value, the
    // page location that must show it, and the AdvertisingButton member it must set. The link row
    // checks that an address without a scheme is stored and shown exactly as typed.
    void edits_data()
    {
        QTest::addColumn<ConstructorEdit>("edit");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("where");
        QTest::addColumn<ButtonField>("field");
        QTest::newRow("caption") << typedInto(SiteTextBox::ButtonCaption) << "a & <b>"
                                 << "fRec3" << &AdvertisingButton::text;
        QTest::newRow("address without scheme") << typedInto(SiteTextBox::ButtonLink) << "my-site.ru"
                                                << "a6@href" << &AdvertisingButton::link;
        QTest::newRow("caption size") << chosenIn(SiteSizeList::ButtonTextSize) << "7"
                                      << "fRec3@size" << &AdvertisingButton::textSize;
        QTest::newRow("caption colour") << pickedFor(SiteSwatch::ButtonTextColour) << "#C0FFFF"
                                        << "fRec3@color" << &AdvertisingButton::textColour;
        QTest::newRow("button colour") << pickedFor(SiteSwatch::ButtonColour) << "#404000"
                                       << "tRec3@bgcolor" << &AdvertisingButton::buttonColour;
    }

    // The page and exactly one value of the selected button take the edit.
    void edits()
    {
        QFETCH(ConstructorEdit, edit);
        QFETCH(QString, value);
        QFETCH(QString, where);
        QFETCH(ButtonField, field);
        Constructor &s = *m_site;
        // Button 3 is used so its page ids, fRec3, tRec3 and a6, differ from those of button 1,
        // the one selected on entry.
        s.logic.buttonSelected(3);
        const SiteDesign before = s.logic.design();
        edit(s, value);
        QCOMPARE(s.page(where), value);
        AdvertisingButton expected = before.button(3);
        // Only the row's member is replaced in the old record, so a change to any other field of
        // button 3 fails the comparison below.
        expected.*field = value;
        QCOMPARE(s.logic.design().button(3), expected);
        for (const int other : {1, 2, 4})
            QCOMPARE(s.logic.design().button(other), before.button(other));
    }
};

QTEST_GUILESS_MAIN(ButtonEditorTest)
#include "tst_button_editor.moc"
