// A whole rebranding as a participant does it: press "Перепрограммировать", change
// fields in the page view, press the start button. The main window runs in this test
// process, standing for the program in a folder of its own; the temporary copy and the
// rebranded program are the real program, started as separate processes.

#include "platform/ProcessControl.h"
#include "platform/ResourceStore.h"
#include "platform/gui/PageView.h"
#include "settings/Rebranding.h"
#include "settings/SelfRewriteStarts.h"
#include "shell/MainWindow.h"
#include "shell/MenuButton.h"
#include "shell/ProgramData.h"
#include "shell/SplashScreen.h"
#include "support/PageViewDriver.h"
#include "support/ProgramFolder.h"
#include "support/RecordingLinkOpener.h"
#include "support/RecordingNotifier.h"
#include "support/RecordingProcessControl.h"
#include "support/WebEngineTestMain.h"

#include <QWebEngineView>

using namespace PageViewDriver;

namespace {

// Starts programs for real; the end of the own process is only noted, since this test
// process stands in for the program that would end there.
class RealStartsProcessControl final : public ProcessControl {
public:
    QString startDetached(const QString &program, const QStringList &arguments) override
    {
        started << program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
        return m_system.startDetached(program, arguments);
    }
    void endNow() override { ++ended; }

    QStringList started;
    int ended = 0;

private:
    SystemProcessControl m_system;
};

// The wizard page the program carries; a build without its pages gets a page with the
// same fields and button.
std::optional<QByteArray> loadPage(const QString &name)
{
    if (auto page = ResourceStore::load(name))
        return page;
    if (name.compare(QLatin1String("pm.htm"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    QFile fixture(QStringLiteral(LARITON_SETTINGS_TEST_DATA "/wizard-page.htm"));
    if (!fixture.open(QIODevice::ReadOnly))
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8);
    QStringEncoder cp1251("windows-1251");
    return QByteArray(cp1251(utf8(fixture.readAll())));
}

void typeText(QWidget *target, const QString &text)
{
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// The id of what a click at `at` would reach (a button's caption counts as the button).
QString elementAt(QWebEngineView *view, QPoint at)
{
    return evaluate(view, QStringLiteral("(function () { var e = document.elementFromPoint(%1, %2);"
                                         " var b = e ? e.closest('button') : null; e = b || e;"
                                         " return e ? e.id : ''; })()")
                              .arg(at.x())
                              .arg(at.y()))
        .toString();
}

// A long page scrolls: the click goes only where the element really is now.
bool clickInPlace(QWebEngineView *view, const QString &id)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QPoint at = elementCentre(view, id);
        if (at.x() >= 0 && elementAt(view, at) == id) {
            QTest::mouseClick(inputTarget(view), Qt::LeftButton, Qt::NoModifier, at);
            return true;
        }
        QTest::qWait(50);
    }
    return false;
}

QString fieldValue(HtmlDocument &document, const QString &id)
{
    return document.elementsWithExactId(id).value(0).value();
}

// Replaces the text of a field the way a participant does: click into it, select all,
// type. Returns once the program's document holds the new text.
bool replaceField(Form1 &form, const QString &id, const QString &text)
{
    QWebEngineView *view = form.WB()->webView();
    if (!clickInPlace(view, id))
        return false;
    if (!QTest::qWaitFor([&] { return evaluate(view, "document.activeElement.id").toString() == id; }, 30000))
        return false;
    QTest::keyClick(inputTarget(view), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(inputTarget(view), Qt::Key_Delete);
    typeText(inputTarget(view), text);
    return QTest::qWaitFor([&] { return fieldValue(form.document(), id) == text; }, 30000);
}

} // namespace

class RebrandingEndToEndTest final : public QObject {
    Q_OBJECT

private slots:
    void theRebrandedProgramComesBackWithTheNewLinks()
    {
        ProgramFolder folder;
        QVERIFY(folder.installProgram("lariton"));
        // The programs started from here report to the folder's message log.
        qputenv("LARITON_MESSAGE_LOG", QFile::encodeName(folder.logPath()));
        const RebrandingFiles files =
            RebrandingFiles::around(folder.path(), QStringLiteral("lariton"), QString());

        ProgramData data;
        RecordingLinkOpener opener;
        RecordingNotifier notifier;
        RealStartsProcessControl process;
        Rebranding rebranding(data.tables, files, process, notifier);
        RecordingProcessControl unusedStarts;
        SelfRewriteStarts starts(files, unusedStarts, notifier);
        SplashScreen splash;
        QTemporaryDir elsewhere;
        Form1 form(data, opener, notifier, loadPage, elsewhere.filePath("cur.htm"));
        form.setWizardPageHooks(&rebranding);
        QCOMPARE(form.Form_Load({files.mainFile, "lariton", {}}, splash, starts, [] { return 0.5; }),
                 StartupOutcome::Running);
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const ProjectSettings before = data.tables.MyLink;

        QTest::mouseClick(form.But(16), Qt::LeftButton);
        QWebEngineView *web = form.WB()->webView();
        QTRY_VERIFY_WITH_TIMEOUT(form.WB()->isDocumentShown() && form.WB()->routesClicks(), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(evaluate(web, "document.getElementById('earn').value").toString(),
                                  lookupSetting(before, "earn"), 30000);

        // Values reach the program's document as they are typed; the click that follows
        // them straight away is the business of the page view's own tests.
        QVERIFY(replaceField(form, "earn", QStringLiteral("мой-проект.example/старт ")));
        QVERIFY(replaceField(form, "email", QString()));
        QVERIFY(replaceField(form, "link4", QStringLiteral("http://catalog.example/?ref=5")));
        QVERIFY(clickInPlace(web, "myproject"));

        QTRY_VERIFY_WITH_TIMEOUT(folder.messages().contains(QStringLiteral("Новый проект создан!")),
                                 ProgramFolder::kWaitMs);
        QCOMPARE(notifier.events, QStringList{Rebranding::kWarning});
        QCOMPARE(process.started, QStringList{files.temporaryCopy + QLatin1Char(' ')});
        QCOMPARE(process.ended, 1);
        QCOMPARE(folder.entries(), QStringList{"lariton"});
        ProjectSettings expected = before;
        setSetting(expected, "earn", QStringLiteral("мой-проект.example/старт "));
        setSetting(expected, "email", QString());
        setSetting(expected, "link4", QStringLiteral("http://catalog.example/?ref=5"));
        QString printed;
        for (int i = ProjectSettings::kFirst; i <= ProjectSettings::kLast; ++i)
            printed += expected[i].key + QLatin1Char('=') + expected[i].value + QLatin1Char('\n');
        QCOMPARE(folder.printedSettings("lariton"), printed);
        // The settings of the program that did the rebranding stay as they were.
        QCOMPARE(data.tables.MyLink, before);
        // The rebranded program runs on; its message came once.
        QTRY_COMPARE_WITH_TIMEOUT(folder.runningPrograms().size(), 1, ProgramFolder::kWaitMs);
        QCOMPARE(folder.messages(), QStringList{"Новый проект создан!"});
        QVERIFY(folder.endPrograms());
        qunsetenv("LARITON_MESSAGE_LOG");
    }
};

LARITON_WEBENGINE_TEST_MAIN(RebrandingEndToEndTest)
#include "tst_rebranding_end_to_end.moc"
