#include "shell/Program.h"

#include "platform/ExecutableFile.h"
#include "platform/MessageLogNotifier.h"
#include "platform/ResourceStore.h"
#include "platform/gui/DesktopLinkOpener.h"
#include "platform/gui/MessageBoxNotifier.h"
#include "platform/ProcessControl.h"
#include "settings/Rebranding.h"
#include "settings/SelfRewriteStarts.h"
#include "settings/StartRole.h"
#include "shell/LetterWindowOnDemand.h"
#include "shell/MainWindow.h"
#include "shell/ProgramData.h"
#include "shell/SiteConstructorOnDemand.h"
#include "shell/SplashScreen.h"
#include "site/gui/SiteWindow.h"

#include <QApplication>
#include <QDir>

#include <memory>

namespace {

const QString kProgramTitle = QStringLiteral("Ларитон");

// Message boxes, or, for tests that run the real program unattended, a message log
// named by the environment (see MessageLogNotifier).
std::unique_ptr<UserNotifier> makeUserNotifier()
{
    const QString log = qEnvironmentVariable(MessageLogNotifier::kEnvironmentVariable);
    if (!log.isEmpty())
        return std::make_unique<MessageLogNotifier>(log);
    return std::make_unique<MessageBoxNotifier>(kProgramTitle);
}

} // namespace

int runProgram(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(LARITON_VERSION));
    // Other windows of the program may still be open; closing the main window ends it all.
    QApplication::setQuitOnLastWindowClosed(false);

    const std::unique_ptr<UserNotifier> notifier = makeUserNotifier();
    DesktopLinkOpener opener;
    ProgramData data;
    SplashScreen splash;
    SystemProcessControl process;
    const RebrandingFiles rebrandingFiles = RebrandingFiles::ofRunningProgram();
    SelfRewriteStarts starts(rebrandingFiles, process, *notifier);
    Rebranding rebranding(data.tables, rebrandingFiles, process, *notifier);

    const StartupEnvironment environment{ExecutableFile::path(), ExecutableFile::baseName(),
                                         QCoreApplication::arguments().mid(1)};
    // The temporary copy of a rebranding never opens a window: it hands over before the
    // main window and its web engine exist.
    if (decideStartRole(environment.executableBaseName, environment.arguments) == StartRole::TempCopy) {
        starts.finishTempCopy();
        return 0;
    }

    Form1 form(data, opener, *notifier, ResourceStore::load,
               QDir(ExecutableFile::folder()).filePath(QStringLiteral("cur.htm")));
    form.setWizardPageHooks(&rebranding);
    QObject::connect(&form, &Form1::unloaded, &app, &QCoreApplication::quit);
    LetterWindowOnDemand letterWindow(data.tables.MyLink, opener, *notifier, ExecutableFile::folder());
    form.setLetterWindow(&letterWindow);
    SiteConstructorOnDemand siteConstructor(
        [&data, &notifier] { return new SiteWindow(data.tables.MyLink, *notifier, ExecutableFile::folder()); }, &form);
    form.setSiteConstructor(&siteConstructor);

    if (form.Form_Load(environment, splash, starts) == StartupOutcome::Ended)
        return 0;
    return app.exec();
}
