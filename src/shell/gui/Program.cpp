#include "Program.h"

#include "ApplicationIdentity.h"
#include "DesktopLinkOpener.h"
#include "DisplayCheck.h"
#include "ExecutableFile.h"
#include "LetterWindowOnDemand.h"
#include "MainWindow.h"
#include "MessageBoxNotifier.h"
#include "MessageLogNotifier.h"
#include "ProcessControl.h"
#include "ProgramData.h"
#include "Rebranding.h"
#include "RenderingSettings.h"
#include "ResourceStore.h"
#include "SelfRewriteStarts.h"
#include "SiteConstructorOnDemand.h"
#include "SiteWindow.h"
#include "SplashScreen.h"
#include "StartRole.h"
#include "ToolkitSetup.h"
#include "WorkingFolderChoice.h"

#include <QApplication>

#include <cstdio>
#include <memory>

namespace {

const QString kProgramTitle = QStringLiteral("Ларитон");

// Message boxes, or, for tests that run the real program unattended, a message log
// named by the environment (see MessageLogNotifier).
std::unique_ptr<UserDialogs> makeUserNotifier()
{
    const QString log = qEnvironmentVariable(MessageLogNotifier::kEnvironmentVariable);
    if (!log.isEmpty())
        return std::make_unique<MessageLogNotifier>(log);
    return std::make_unique<MessageBoxNotifier>(kProgramTitle);
}

} // namespace

int runProgram(int argc, char **argv, const QStringList &arguments, const QString &installedExecutable)
{
    if (!displayAvailable(currentDisplayEnvironment(), connectsToX11)) {
        const QByteArray message = noDisplayMessage(QString::fromLocal8Bit(argv[0])).toUtf8() + '\n';
        std::fwrite(message.constData(), 1, static_cast<size_t>(message.size()), stderr);
        return 1;
    }
    chooseLightRendering();
    quietWebEngineStartupReport();
    QApplication app(argc, argv);
    installRussianToolkitTexts(app);
    QCoreApplication::setApplicationVersion(QStringLiteral(LARITON_VERSION));
    ApplicationIdentity::apply();
    // Other windows of the program may still be open; closing the main window ends it all.
    QApplication::setQuitOnLastWindowClosed(false);

    const std::unique_ptr<UserDialogs> notifier = makeUserNotifier();
    DesktopLinkOpener opener(*notifier);
    ProgramData data;
    SplashScreen splash;
    SystemProcessControl process;
    const WorkingFolderChoice working = chooseWorkingFolder(installedExecutable);
    const RebrandingFiles rebrandingFiles = RebrandingFiles::ofRunningProgram(working);
    SystemHandOnPackaging packaging;
    SelfRewriteStarts starts(rebrandingFiles, process, *notifier, opener, packaging);
    Rebranding rebranding(data.settings, rebrandingFiles, process, *notifier);

    const StartupEnvironment environment{ExecutableFile::path(), ExecutableFile::baseName(), arguments,
                                         rebrandingFiles.rebrandedCopy()};
    // The temporary copy of a rebranding never opens a window: it hands over before the
    // main window and its web engine exist.
    if (decideStartRole(environment.executableBaseName, environment.arguments) == StartRole::TempCopy) {
        starts.finishTempCopy();
        return 0;
    }

    MainWindow mainWindow(data, opener, *notifier, ResourceStore::load, working.folder);
    mainWindow.setWizardPageHooks(&rebranding);
    LetterWindowOnDemand letterWindow(data.settings, opener, *notifier, working.folder);
    mainWindow.setLetterWindow(&letterWindow);
    SiteConstructorOnDemand siteConstructor(
        [&data, &notifier, &mainWindow, &working] {
            return new SiteWindow(data.settings, *notifier, mainWindow.currentPageFile(), working.folder);
        },
        &mainWindow);
    mainWindow.setSiteConstructor(&siteConstructor);
    // Closing the main window ends the program with all its windows, asking nothing.
    QObject::connect(&mainWindow, &MainWindow::unloaded, &app, [&siteConstructor] {
        siteConstructor.discard();
        QCoreApplication::quit();
    });

    if (mainWindow.startUp(environment, splash, starts) == StartupOutcome::Ended)
        return 0;
    return app.exec();
}
