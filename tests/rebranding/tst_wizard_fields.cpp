/*
 * Checks that wizard page fields are filled from project settings and read back, and that the
 * start button drives a rebranding. Each test loads a page into the shared page member and fills
 * it with fillWizardFields from current. It then edits fields through type and either reads them
 * with readWizardFields or presses start through Rebranding::startRebranding.
 * RecordingProcessControl and ScriptedNotifier record what would be started and shown.
 * ScriptedNotifier also lets a test act while a message is up, so the order of warning, reading,
 * writing and starting can be checked.
 */
#include "ConfigBlockFile.h"
#include "Placeholders.h"
#include "Rebranding.h"
#include "RecordingProcessControl.h"
#include "ResourceStore.h"
#include "TestFiles.h"
#include "TestSettings.h"
#include "WizardFields.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// A page the program carries, as the section menu puts it into the page view.
QString programPage(const ProjectSettings &settings, const QString &name)
{
    // Aborts the whole run when the resource is missing, because every later check on that page
    // would fail for an unrelated reason.
    const std::optional<QString> text = ResourceStore::loadText(name);
    if (!text)
        qFatal("the program carries no page %s", qPrintable(name));
    return expandPlaceholders(settings, *text);
}

// The value shown by the only element whose id is exactly `id`.
QString field(const HtmlDocument &page, const QString &id)
{
    const QList<HtmlElement> found = page.elementsWithExactId(id);
    // When zero or several elements match, returns a marker such as "<0 fields>", so a failed
    // QCOMPARE shows the count rather than an empty value.
    return found.size() == 1 ? found.first().value() : QStringLiteral("<%1 fields>").arg(found.size());
}

// Sets the value of the single element with this id, as typing would. If the id is missing or
// repeated, the QCOMPARE records a failure and returns before anything is typed.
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
    // Gives each setting a value that no default holds and no other setting shares, built from its
    // key and index. A key k at index 3 becomes "own-k.example/ref?id=3", so a value that lands in
    // the wrong field is caught.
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
        // Clears the callback before running it. A message shown from inside the callback, such as
        // one from a nested click, therefore does not run it a second time.
        if (whileShown)
            std::exchange(whileShown, {})();
    }
    // Beeps are ignored; only message texts are recorded.
    void beep() override {}
    QStringList messages;
    std::function<void()> whileShown;
};

// A stand-in for the running program's file, which the rebranding copies.
bool writeMainFile(const RebrandingFiles &files)
{
    // Succeeds only when the file opens and at least one byte is written, so the caller's QVERIFY
    // catches a folder that cannot be written to.
    QFile main(files.mainFile);
    return main.open(QIODevice::WriteOnly) && main.write("program image") > 0;
}

} // namespace

// Holds one page and the settings it was filled from. Each test resets both before use, either
// through showWizard or by assigning them directly.
class WizardFieldsTest : public QObject {
    Q_OBJECT

    HtmlDocument page;
    ProjectSettings current;

    void showWizard(const ProjectSettings &settings)
    {
        // Keeps the filled settings so that reads can be compared against them, and so that
        // Rebranding is built from the same object.
        current = settings;
        // pm.htm carries a field for every setting key, as theFieldsShowTheDefaults checks.
        page.setBodyInnerHtml(programPage(current, QStringLiteral("pm.htm")));
        fillWizardFields(current, page);
    }

private slots:
    void theFieldsShowTheDefaults()
    {
        showWizard(defaultProjectSettings());
        // Every key's field must show exactly its default value.
        for (const QString &key : settingKeys())
            QCOMPARE(field(page, key), lookupSetting(current, key));

        // Reading an untouched page must give back the same settings, so filling and reading agree
        // with each other.
        QCOMPARE(readWizardFields(current, page), current);
    }

    void typedValuesAreReadAsTyped_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("typed");

        // These rows must come back unchanged: empty text, untrimmed spaces, a scheme, markup
        // characters, unbalanced parentheses and the last key. Reading therefore does no trimming,
        // escaping or parsing.
        QTest::newRow("emptied") << "earn"
                                 << "";
        QTest::newRow("surrounding spaces") << "earnd"
                                            << "  my.example/get  ";
        QTest::newRow("only spaces") << "email"
                                     << "   ";
        QTest::newRow("scheme typed in") << "wmmail"
                                         << "http://wmmail.example/?ref=7";
        QTest::newRow("Cyrillic and quotes") << "text1" << QStringLiteral("Кнопка \"моя\" & <b>");
        QTest::newRow("unbalanced parentheses") << "nizrec"
                                                << "A(x)B(y";
        QTest::newRow("last field of the table") << "scents"
                                                 << "shop.example/p";
    }

    void typedValuesAreReadAsTyped()
    {
        QFETCH(QString, key);
        QFETCH(QString, typed);
        // ownSettings makes every field distinct, so only the typed key may differ from current.
        showWizard(ownSettings());
        type(page, key, typed);

        const ProjectSettings typedSettings = readWizardFields(current, page);

        ProjectSettings expected = current;
        setSetting(expected, key, typed);
        // Every other setting must read back exactly as it was filled.
        QCOMPARE(typedSettings, expected);
    }

    void settingsWithoutAFieldKeepTheirValue()
    {
        showWizard(ownSettings());
        // Renaming these ids to upper case leaves the three settings without a field. The text put
        // into the renamed elements must not leak into any setting.
        for (const QString &gone : {QStringLiteral("email"), QStringLiteral("nizrec"), QStringLiteral("link3")}) {
            HtmlElement element = page.elementsWithExactId(gone).value(0);
            QVERIFY(!element.isNull());
            element.setAttribute(QStringLiteral("id"), gone.toUpper());
            element.setValue(QStringLiteral("not a setting"));
        }
        type(page, QStringLiteral("earn"), QStringLiteral("changed.example"));

        const ProjectSettings typedSettings = readWizardFields(current, page);

        ProjectSettings expected = current;
        setSetting(expected, QStringLiteral("earn"), QStringLiteral("changed.example"));
        // The three settings keep their filled values, while the one real edit is still read.
        QCOMPARE(typedSettings, expected);
    }

    void idsAreComparedExactly()
    {
        current = ownSettings();
        // Each element misses "earn" by case, a trailing space or a suffix, or has no id at all.
        page.setBodyInnerHtml(
            QStringLiteral("<input id=\"EARN\"><input id=\"Earn\"><input id=\"earn \">"
                           "<input id=\"earnX\"><input value=\"kept\">"));
        // A block may carry an empty key; it must not match elements without an id.
        current[4].key.clear();
        const QString before = page.toHtml();

        fillWizardFields(current, page);

        // Unchanged HTML shows that no element was filled.
        QCOMPARE(page.toHtml(), before);
    }

    void twoFieldsWithOneIdAreBothFilledAndTheLaterCounts()
    {
        current = ownSettings();
        // Two inputs share one id, and the second is nested inside a paragraph.
        page.setBodyInnerHtml(QStringLiteral("<input id=\"soft\"><p><input id=\"soft\"></p>"));
        fillWizardFields(current, page);
        const QList<HtmlElement> fields = page.elementsWithExactId(QStringLiteral("soft"));
        QCOMPARE(fields.size(), 2);
        // Filling writes every matching element, not only the first.
        QCOMPARE(fields[0].value(), lookupSetting(current, QStringLiteral("soft")));
        QCOMPARE(fields[1].value(), lookupSetting(current, QStringLiteral("soft")));

        HtmlElement(fields[0]).setValue(QStringLiteral("first.example"));
        HtmlElement(fields[1]).setValue(QStringLiteral("second.example"));
        const ProjectSettings typedSettings = readWizardFields(current, page);
        // On reading, the later field in document order wins.
        QCOMPARE(lookupSetting(typedSettings, QStringLiteral("soft")), QStringLiteral("second.example"));
    }

    void theSponsorPageIsLeftAlone()
    {
        current = defaultProjectSettings();
        page.setBodyInnerHtml(programPage(current, QStringLiteral("earn.htm")));
        const QString before = page.toHtml();
        fillWizardFields(current, page);
        // Filling must leave this page exactly as it was loaded.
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
        Rebranding rebranding(current, files, process, notifier);
        notifier.whileShown = [&] {
            // Still typing while the box is open, and clicking the button again.
            type(page, QStringLiteral("earn"), QStringLiteral("mine.example"));
            rebranding.startRebranding(page);
        };

        // One click shows the warning. The callback then edits the field and clicks again, and the
        // fields are read only after the warning returns.
        rebranding.startRebranding(page);

        // The nested click showed nothing more than the one warning.
        QCOMPARE(notifier.messages, QStringList{Rebranding::kWarning});
        // The closing "ОК" in Cyrillic letters.
        QVERIFY(Rebranding::kWarning.endsWith(QStringLiteral(u"нажмите \u041E\u041A")));
        // The copy carries what the field held when the participant pressed OK.
        const ReadBlockResult written = readSettingsBlock(files.temporaryCopy);
        QCOMPARE(written.status, ReadBlockResult::Status::Found);
        // The copy holds the value typed during the warning, not the one typed before it, which
        // shows the fields are read after the warning.
        QCOMPARE(lookupSetting(written.settings, QStringLiteral("earn")), QStringLiteral("mine.example"));
        // One process was started from the temporary copy, and one end was recorded.
        QCOMPARE(process.started.size(), 1);
        QCOMPARE(process.started[0].program, files.temporaryCopy);
        QCOMPARE(process.ended, 1);
        QVERIFY(rebranding.underWay());
        // Typed values went only into the copy; the settings the wizard was filled from remain the
        // defaults.
        QCOMPARE(current, defaultProjectSettings());

        // Once the rebranding is under way, a further click shows nothing and starts nothing.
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
        // The test expects this value in link2 to be refused.
        type(page, QStringLiteral("link2"), QStringLiteral("例子.example"));
        RecordingProcessControl process;
        ScriptedNotifier notifier;
        Rebranding rebranding(current, files, process, notifier);

        // Refused before the warning: no restart is promised that will not come.
        rebranding.startRebranding(page);
        QCOMPARE(notifier.messages.size(), 1);
        // The refusal names the field and comes in place of the warning, with no copy written and
        // no process started.
        QVERIFY2(notifier.messages[0].contains(QStringLiteral("«link2»")), qPrintable(notifier.messages[0]));
        QVERIFY(!rebranding.underWay());
        QVERIFY(process.started.isEmpty());
        QVERIFY(!QFile::exists(files.temporaryCopy));

        // After the field is corrected, the same Rebranding object goes through: warning, copy,
        // start.
        type(page, QStringLiteral("link2"), QStringLiteral("example.example"));
        rebranding.startRebranding(page);
        QCOMPARE(notifier.messages.size(), 2);
        QCOMPARE(notifier.messages[1], Rebranding::kWarning);
        QCOMPARE(process.started.size(), 1);
        QVERIFY(QFile::exists(files.temporaryCopy));
    }

    // A value that cannot be stored, typed while the warning was open, is refused after it:
    // what is written is what was checked.
    void aValueTypedDuringTheWarningIsCheckedToo()
    {
        QTemporaryDir dir;
        const RebrandingFiles files = RebrandingFiles::around(dir.path(), QStringLiteral("lariton"), QString());
        QVERIFY(writeMainFile(files));
        showWizard(defaultProjectSettings());
        RecordingProcessControl process;
        ScriptedNotifier notifier;
        Rebranding rebranding(current, files, process, notifier);
        // A 65536-character value is typed while the warning is up.
        notifier.whileShown = [&] { type(page, QStringLiteral("nizrec"), QString(65536, QLatin1Char('n'))); };

        rebranding.startRebranding(page);

        // The warning comes first, then a too-long refusal for nizrec, and nothing is written or
        // started.
        QCOMPARE(notifier.messages.size(), 2);
        QCOMPARE(notifier.messages[0], Rebranding::kWarning);
        QVERIFY2(notifier.messages[1].contains(QStringLiteral("«nizrec» слишком длинная")),
                 qPrintable(notifier.messages[1]));
        QVERIFY(!rebranding.underWay());
        QVERIFY(process.started.isEmpty());
        QVERIFY(!QFile::exists(files.temporaryCopy));
    }

    // The installed program: a working folder that cannot be made is said instead of
    // the warning, and nothing starts; once it can be, the next click warns and the
    // installed program starts again.
    void aWorkingFolderInTheWayIsSaidBeforeTheWarning()
    {
        QTemporaryDir dir;
        const QString installed = dir.filePath(QStringLiteral("installed"));
        writeFile(installed, QByteArray(4096, 'p'));
        const QString working = dir.filePath(QStringLiteral("Ларитон"));
        // A file sits at the path where the working folder would be created.
        writeFile(working, "x");
        const RebrandingFiles files = RebrandingFiles::inWorkingFolder(working, installed);
        showWizard(defaultProjectSettings());
        RecordingProcessControl process;
        ScriptedNotifier notifier;
        Rebranding rebranding(current, files, process, notifier);

        rebranding.startRebranding(page);

        QCOMPARE(notifier.messages.size(), 1);
        // The only message names the blocked path, and it comes before any warning.
        QVERIFY2(
            notifier.messages[0].startsWith(QStringLiteral("Не удалось создать рабочую папку программы «%1»: на её "
                                                           "месте находится файл.")
                                                .arg(working)),
            qPrintable(notifier.messages[0]));
        QVERIFY(!rebranding.underWay());
        QVERIFY(process.started.isEmpty());

        // Removing the file lets the same Rebranding object try again.
        QVERIFY(QFile::remove(working));
        rebranding.startRebranding(page);
        QCOMPARE(notifier.messages.size(), 2);
        QCOMPARE(notifier.messages[1], Rebranding::kWarning);
        QCOMPARE(process.started.size(), 1);
        // In this layout the installed program is started, not a temporary copy, with the single
        // argument "CVT".
        QCOMPARE(process.started[0].program, installed);
        QCOMPARE(process.started[0].arguments, QStringList{QStringLiteral("CVT")});
        // The main file now exists as a regular file.
        QVERIFY(QFileInfo(files.mainFile).isFile());
    }
};

// Creates only a QCoreApplication, since these tests need no widgets.
QTEST_GUILESS_MAIN(WizardFieldsTest)
#include "tst_wizard_fields.moc"
