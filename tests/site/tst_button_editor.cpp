#include "ConstructorFixture.h"

#include "site/ButtonEditor.h"
#include "site/InlineStyle.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

class ButtonEditorTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        m_site = std::make_unique<Constructor>(m_folder->path());
        m_site->logic.load();
        m_site->logic.tabClicked(SiteConstructor::kButtonsTab);
    }

    void cleanup()
    {
        m_site.reset();
        m_folder.reset();
    }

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
        const RecButton &b = s.logic.design().button(1);
        QCOMPARE(s.view.boxText(SiteTextBox::ButtonCaption), b.text);
        QCOMPARE(s.view.boxText(SiteTextBox::ButtonLink), QStringLiteral("http://platnye-oprosy.ru"));
        QCOMPARE(s.view.listText(SiteSizeList::ButtonTextSize), QStringLiteral("2"));
        QCOMPARE(s.view.swatchColour(SiteSwatch::ButtonTextColour), RGB2Dec(QStringLiteral("#000080")));
        QCOMPARE(s.view.swatchColour(SiteSwatch::ButtonColour), RGB2Dec(QStringLiteral("#99CCFF")));
    }

    void selectingShowsTheHeadingAndMarksOneSelector()
    {
        Constructor &s = *m_site;
        s.logic.buttonSelected(2);
        QCOMPARE(s.view.buttonHeading, QStringLiteral("7. Рекламная кнопка-2."));
        for (int n = 1; n <= 4; ++n)
            QCOMPARE(s.view.selectorFaces.value(n),
                     n == 2 ? ButtonEditor::kMarkedSelectorFace : ButtonEditor::kSelectorFace);
        const FakeSiteView before = s.view;
        s.logic.buttonSelected(2);
        QCOMPARE(s.view.selectorFaces, before.selectorFaces);
        QCOMPARE(s.view.buttonHeading, before.buttonHeading);
        QCOMPARE(s.view.boxes, before.boxes);
        QCOMPARE(s.logic.selectedButton(), 2);
        s.logic.buttonSelected(5);
        QCOMPARE(s.logic.selectedButton(), 2);
    }

    void switchingButtonsKeepsEdits()
    {
        Constructor &s = *m_site;
        const RecButton first = s.logic.design().button(1);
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
        s.pick(SiteSwatch::ButtonDarkEdge, QStringLiteral("#FFFFFF"));
        QCOMPARE(s.page(QStringLiteral("tRec2@bordercolordark")), QStringLiteral("#FFFFFF"));
        QCOMPARE(s.logic.design().button(2).darkEdge, QStringLiteral("#FFFFFF"));
        QCOMPARE(s.page(QStringLiteral("tRec2@bordercolorlight")), QStringLiteral("#FFFF99"));
        s.pick(SiteSwatch::ButtonLightEdge, QStringLiteral("#000000"));
        QCOMPARE(s.page(QStringLiteral("tRec2@bordercolorlight")), QStringLiteral("#000000"));
        QCOMPARE(s.logic.design().button(2).lightEdge, QStringLiteral("#000000"));
        QCOMPARE(InlineStyle::declaration(s.page(QStringLiteral("tRec2@style")), QStringLiteral("border-color")),
                 QStringLiteral("#000000 #FFFFFF #FFFFFF #000000"));

        s.logic.buttonSelected(1);
        s.logic.buttonSelected(2);
        QCOMPARE(s.view.swatchColour(SiteSwatch::ButtonDarkEdge), RGB2Dec(QStringLiteral("#FFFFFF")));
        QCOMPARE(s.view.swatchColour(SiteSwatch::ButtonLightEdge), RGB2Dec(QStringLiteral("#000000")));
    }

    void edits_data()
    {
        QTest::addColumn<int>("kind"); // 0 text box, 1 size list, 2 swatch
        QTest::addColumn<int>("control");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("where");
        QTest::newRow("caption") << 0 << int(SiteTextBox::ButtonCaption) << "a & <b>" << "fRec3";
        QTest::newRow("address without scheme") << 0 << int(SiteTextBox::ButtonLink) << "my-site.ru" << "a6@href";
        QTest::newRow("caption size") << 1 << int(SiteSizeList::ButtonTextSize) << "7" << "fRec3@size";
        QTest::newRow("caption colour") << 2 << int(SiteSwatch::ButtonTextColour) << "#C0FFFF" << "fRec3@color";
        QTest::newRow("button colour") << 2 << int(SiteSwatch::ButtonColour) << "#404000" << "tRec3@bgcolor";
    }

    void edits()
    {
        QFETCH(int, kind);
        QFETCH(int, control);
        QFETCH(QString, value);
        QFETCH(QString, where);
        Constructor &s = *m_site;
        s.logic.buttonSelected(3);
        const SiteDesign before = s.logic.design();
        if (kind == 0)
            s.logic.textEdited(SiteTextBox(control), value);
        else if (kind == 1)
            s.logic.sizeChosen(SiteSizeList(control), value);
        else
            s.pick(SiteSwatch(control), value);
        QCOMPARE(s.page(where), value);
        const RecButton &b = s.logic.design().button(3);
        QVERIFY((QStringList{b.text, b.link, b.textSize, b.textColor, b.buttonColor}).contains(value));
        for (const int other : {1, 2, 4})
            QCOMPARE(s.logic.design().button(other), before.button(other));
    }

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<Constructor> m_site;
};

QTEST_GUILESS_MAIN(ButtonEditorTest)
#include "tst_button_editor.moc"
