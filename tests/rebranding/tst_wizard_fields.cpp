#include "Placeholders.h"
#include "Rebranding.h"
#include "RecordingProcessControl.h"
#include "ResourceStore.h"
#include "TestSettings.h"
#include "WizardFields.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// A page the program carries, as the section menu puts it into the page view.
QString programPage(const ProjectSettings &MyLink, const QString &name)
{
    const std::optional<QString> text = ResourceStore::loadText(name);
    if (!text)
        qFatal("the program carries no page %s", qPrintable(name));
    return expandPlaceholders(MyLink, *text);
}

// The value shown by the only element whose id is exactly `id`.
QString field(const HtmlDocument &page, const QString &id)
{
    const QList<HtmlElement> found = page.elementsWithExactId(id);
    return found.size() == 1 ? found.first().value() : QStringLiteral("<%1 fields>").arg(found.size());
}

void type(HtmlDocument &page, const QString &id, const QString &text)
{
    const QList<HtmlElement> found = page.elementsWithExactId(id);
    QCOMPARE(found.size(), 1);
    HtmlElement element = found.first();
    element.setValue(text);
}

// Settings as a block would carry them: no default anywhere.
ProjectSettings ownSettings()
{
    ProjectSettings s;
    registerSettingKeys(s);
    for (int i = ProjectSettings::kFirst; i <= ProjectSettings::kLast; ++i)
        s[i].value = QStringLiteral("own-%1.example/ref?id=%2").arg(s[i].key).arg(i);
    return s;
}

// Lets a test act while the warning is on screen, as a queued click or a key would.
class ScriptedNotifier final : public UserNotifier {
public:
    void showMessage(const QString &text) override
    {
        messages << text;
        if (whileShown)
            std::exchange(whileShown, {})();
    }
    void beep() override {}
    QStringList messages;
    std::function<void()> whileShown;
};

// A stand-in for the running program's file, which the rebranding copies.
bool writeMainFile(const RebrandingFiles &files)
{
    QFile main(files.mainFile);
    return main.open(QIODevice::WriteOnly) && main.write("program image") > 0;
}

} // namespace

class WizardFieldsTest : public QObject {
    Q_OBJECT

    HtmlDocument page;
    SettingsTables tables;

    void showWizard(const ProjectSettings &current)
    {
        tables = {};
        tables.MyLink = current;
        page.setBodyInnerHtml(programPage(tables.MyLink, QStringLiteral("pm.htm")));
        fillWizardFields(tables.MyLink, page);
    }

private slots:
    void theFieldsShowTheDefaults()
    {
        showWizard(defaultProjectSettings());
        for (const QString &key : settingKeys())
            QCOMPARE(field(page, key), lookupSetting(tables.MyLink, key));

        readWizardFields(tables, page);
        QCOMPARE(tables.MyLinkNew, tables.MyLink);
    }

    void typedValuesAreReadAsTyped_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("typed");

        QTest::newRow("emptied") << "earn" << "";
        QTest::newRow("surrounding spaces") << "earnd" << "  my.example/get  ";
        QTest::newRow("only spaces") << "email" << "   ";
        QTest::newRow("scheme typed in") << "wmmail" << "http://wmmail.example/?ref=7";
        QTest::newRow("Cyrillic and quotes") << "text1" << QStringLiteral("Кнопка \"моя\" & <b>");
        QTest::newRow("unbalanced parentheses") << "nizrec" << "A(x)B(y";
        QTest::newRow("last field of the table") << "scents" << "shop.example/p";
    }

    void typedValuesAreReadAsTyped()
    {
        QFETCH(QString, key);
        QFETCH(QString, typed);
        showWizard(ownSettings());
        type(page, key, typed);

        readWizardFields(tables, page);

        ProjectSettings expected = tables.MyLink;
        setSetting(expected, key, typed);
        QCOMPARE(tables.MyLinkNew, expected);
    }

    void settingsWithoutAFieldKeepTheirValue()
    {
        showWizard(ownSettings());
        for (const QString &gone : {QStringLiteral("email"), QStringLiteral("nizrec"), QStringLiteral("link3")}) {
            HtmlElement element = page.elementsWithExactId(gone).value(0);
            QVERIFY(!element.isNull());
            element.setAttribute(QStringLiteral("id"), gone.toUpper());
            element.setValue(QStringLiteral("not a setting"));
        }
        type(page, QStringLiteral("earn"), QStringLiteral("changed.example"));
        tables.MyLinkNew = defaultProjectSettings();

        readWizardFields(tables, page);

        ProjectSettings expected = tables.MyLink;
        setSetting(expected, QStringLiteral("earn"), QStringLiteral("changed.example"));
        QCOMPARE(tables.MyLinkNew, expected);
    }

    void idsAreComparedExactly()
    {
        tables = {};
        tables.MyLink = ownSettings();
        page.setBodyInnerHtml(QStringLiteral("<input id=\"EARN\"><input id=\"Earn\"><input id=\"earn \">"
                                             "<input id=\"earnX\"><input value=\"kept\">"));
        // A block may carry an empty key; it must not match elements without an id.
        tables.MyLink[4].key.clear();
        const QString before = page.toHtml();

        fillWizardFields(tables.MyLink, page);

        QCOMPARE(page.toHtml(), before);
    }

    void twoFieldsWithOneIdAreBothFilledAndTheLaterCounts()
    {
        tables = {};
        tables.MyLink = ownSettings();
        page.setBodyInnerHtml(QStringLiteral("<input id=\"soft\"><p><input id=\"soft\"></p>"));
        fillWizardFields(tables.MyLink, page);
        const QList<HtmlElement> fields = page.elementsWithExactId(QStringLiteral("soft"));
        QCOMPARE(fields.size(), 2);
        QCOMPARE(fields[0].value(), lookupSetting(tables.MyLink, QStringLiteral("soft")));
        QCOMPARE(fields[1].value(), lookupSetting(tables.MyLink, QStringLiteral("soft")));

        HtmlElement(fields[0]).setValue(QStringLiteral("first.example"));
        HtmlElement(fields[1]).setValue(QStringLiteral("second.example"));
        readWizardFields(tables, page);
        QCOMPARE(lookupSetting(tables.MyLinkNew, QStringLiteral("soft")), QStringLiteral("second.example"));
    }

    void theSponsorPageIsLeftAlone()
    {
        tables = {};
        tables.MyLink = defaultProjectSettings();
        page.setBodyInnerHtml(programPage(tables.MyLink, QStringLiteral("earn.htm")));
        const QString before = page.toHtml();
        fillWizardFields(tables.MyLink, page);
        QCOMPARE(page.toHtml(), before);
    }

    void theStartButtonWarnsThenReadsThenHandsOver()
    {
        QTemporaryDir dir;
        const RebrandingFiles files = RebrandingFiles::around(dir.path(), QStringLiteral("lariton"), QString());
        QVERIFY(writeMainFile(files));
        showWizard(defaultProjectSettings());
        type(page, QStringLiteral("earn"), QStringLiteral("before-the-warning.example"));
        RecordingProcessControl process;
        ScriptedNotifier notifier;
        Rebranding rebranding(tables, files, process, notifier);
        notifier.whileShown = [&] {
            // Still typing while the box is open, and clicking the button again.
            type(page, QStringLiteral("earn"), QStringLiteral("mine.example"));
            rebranding.startRebranding(page);
        };

        rebranding.startRebranding(page);

        QCOMPARE(notifier.messages, QStringList{Rebranding::kWarning});
        // The closing "ОК" in Cyrillic letters.
        QVERIFY(Rebranding::kWarning.endsWith(QStringLiteral(u"нажмите \u041E\u041A")));
        QCOMPARE(lookupSetting(tables.MyLinkNew, QStringLiteral("earn")), QStringLiteral("mine.example"));
        QCOMPARE(process.started.size(), 1);
        QCOMPARE(process.started[0].program, files.temporaryCopy);
        QCOMPARE(process.ended, 1);
        QVERIFY(rebranding.underWay());
        QCOMPARE(tables.MyLink, defaultProjectSettings());

        rebranding.startRebranding(page);
        QCOMPARE(notifier.messages.size(), 1);
        QCOMPARE(process.started.size(), 1);
    }

    void aRefusedRebrandingCanBeTriedAgain()
    {
        QTemporaryDir dir;
        const RebrandingFiles files = RebrandingFiles::around(dir.path(), QStringLiteral("lariton"), QString());
        QVERIFY(writeMainFile(files));
        showWizard(defaultProjectSettings());
        type(page, QStringLiteral("link2"), QStringLiteral("例子.example"));
        RecordingProcessControl process;
        ScriptedNotifier notifier;
        Rebranding rebranding(tables, files, process, notifier);

        // Refused before the warning: no restart is promised that will not come.
        rebranding.startRebranding(page);
        QCOMPARE(notifier.messages.size(), 1);
        QVERIFY2(notifier.messages[0].contains(QStringLiteral("«link2»")), qPrintable(notifier.messages[0]));
        QVERIFY(!rebranding.underWay());
        QVERIFY(process.started.isEmpty());
        QVERIFY(!QFile::exists(files.temporaryCopy));

        type(page, QStringLiteral("link2"), QStringLiteral("example.example"));
        rebranding.startRebranding(page);
        QCOMPARE(notifier.messages.size(), 2);
        QCOMPARE(notifier.messages[1], Rebranding::kWarning);
        QCOMPARE(process.started.size(), 1);
        QVERIFY(QFile::exists(files.temporaryCopy));
    }
};

QTEST_GUILESS_MAIN(WizardFieldsTest)
#include "tst_wizard_fields.moc"
