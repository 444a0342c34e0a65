#include "shell/Program.h"

#include "platform/ExecutableFile.h"
#include "platform/MessageLogNotifier.h"
#include "platform/ResourceStore.h"
#include "platform/gui/DesktopLinkOpener.h"
#include "platform/gui/MessageBoxNotifier.h"
#include "settings/RebrandingStarts.h"
#include "shell/MainWindow.h"
#include "shell/ProgramData.h"
#include "shell/SplashScreen.h"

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

// The rebranding's own starts are not part of this build yet: the temporary copy just
// ends, and the first start after a rebranding starts like any other.
class RebrandingStartsPending final : public RebrandingStarts {
public:
    void finishTempCopy() override {}
    void completeFirstStart() override {}
};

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
    RebrandingStartsPending starts;

    Form1 form(data, opener, *notifier, ResourceStore::load,
               QDir(ExecutableFile::folder()).filePath(QStringLiteral("cur.htm")));
    QObject::connect(&form, &Form1::unloaded, &app, &QCoreApplication::quit);

    const StartupEnvironment environment{ExecutableFile::path(), ExecutableFile::baseName(),
                                         QCoreApplication::arguments().mid(1)};
    if (form.Form_Load(environment, splash, starts) == StartupOutcome::Ended)
        return 0;
    return app.exec();
}
