// A whole rebranding as a participant does it: press "Перепрограммировать", change
// fields in the page view, press the start button. The main window runs in this test
// process, standing for the program in a folder of its own; the temporary copy and the
// rebranded program are the real program, started as separate processes.

#include "FakeDesktopOpener.h"
#include "ProgramFolder.h"
#include "WebEngineTestMain.h"
#include "WizardDriver.h"
#include "Wait.h"

using namespace WizardDriver;

class RebrandingEndToEndTest final : public QObject {
    Q_OBJECT

private slots:
    void theRebrandedProgramComesBackWithTheNewLinks()
    {
        ProgramFolder folder;
        QVERIFY(folder.installProgram("lariton"));
        // The rebranded program opens its folder; here nothing is opened.
        FakeDesktopOpener desktop;
        // The programs started from here report to the folder's message log.
        qputenv("LARITON_MESSAGE_LOG", QFile::encodeName(folder.logPath()));
        ProgramInProcess program(folder.filePath("lariton"));
        QVERIFY(program.startUp());
        const ProjectSettings before = program.data.settings;
        QVERIFY(program.openWizard());

        // Values reach the program's document as they are typed; the click that follows
        // them straight away is the business of the page view's own tests.
        QVERIFY(replaceField(program.mainWindow, "earn", QStringLiteral("мой-проект.example/старт ")));
        QVERIFY(replaceField(program.mainWindow, "email", QString()));
        QVERIFY(replaceField(program.mainWindow, "link4", QStringLiteral("http://catalog.example/?ref=5")));
        QVERIFY(program.clickStartButton());

        WAIT_VERIFY2(folder.messages().contains(QStringLiteral("Новый проект создан!")), qPrintable(folder.state()),
                     ProgramFolder::kWaitMs);
        QCOMPARE(program.notifier.events, QStringList{Rebranding::kWarning});
        QCOMPARE(program.process.started, QStringList{program.files.temporaryCopy + QLatin1Char(' ')});
        QCOMPARE(program.process.ended, 1);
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
        QCOMPARE(program.data.settings, before);
        // The rebranded program runs on; its message came once.
        WAIT_COMPARE(folder.runningPrograms().size(), 1, ProgramFolder::kWaitMs);
        QCOMPARE(folder.messages(), QStringList{"Новый проект создан!"});
        QVERIFY(folder.endPrograms());
        qunsetenv("LARITON_MESSAGE_LOG");
    }
};

LARITON_WEBENGINE_TEST_MAIN(RebrandingEndToEndTest)
#include "tst_rebranding_end_to_end.moc"
