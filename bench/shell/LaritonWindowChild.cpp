// The program's own main window in the benchmark: started as the program starts it
// (Form1 and its start-up with the splash), then section button 3 clicked repeatedly.
// Also prints "paused <milliseconds>": the start-up's deliberate pauses at a full bar.

#include "BenchChild.h"

#include "platform/ExecutableFile.h"
#include "platform/UserNotifier.h"
#include "platform/gui/PageView.h"
#include "platform/gui/RenderingSettings.h"
#include "promotion/LinkOpener.h"
#include "settings/RebrandingStarts.h"
#include "shell/MainWindow.h"
#include "shell/MenuButton.h"
#include "shell/ProgramData.h"
#include "shell/SplashScreen.h"
#include "shell/StartupSplash.h"

#include <QApplication>
#include <QTemporaryDir>

namespace {

// The real splash, with the time start-up spends in its deliberate pauses at a full bar.
class TimedSplash final : public StartupSplash {
public:
    void show() override { m_splash.show(); }
    void hide() override { m_splash.hide(); }
    void setProgress(int value) override { m_splash.setProgress(value); }
    void processPendingEvents() override { m_splash.processPendingEvents(); }
    void pauseAtFullBar() override
    {
        QElapsedTimer timer;
        timer.start();
        m_splash.pauseAtFullBar();
        pausedNs += timer.nsecsElapsed();
    }
    qint64 pausedNs = 0;

private:
    SplashScreen m_splash;
};

class Silent final : public UserNotifier, public LinkOpener, public RebrandingStarts {
public:
    void showMessage(const QString &) override {}
    void beep() override {}
    void shellOpen(const QString &) override {}
    void finishTempCopy() override {}
    void completeFirstStart() override {}
};

} // namespace

int main(int argc, char **argv)
{
    chooseLightRendering(); // as the program does
    QApplication app(argc, argv);
    QTemporaryDir folder;
    Silent silent;
    ProgramData data;
    TimedSplash splash;
    Form1 form(data, silent, silent, ResourceStore::load, folder.filePath(QStringLiteral("cur.htm")));

    bool started = false;
    BenchChild::ClickLoop loop([&form] { form.But(3)->click(); });
    auto onShown = [&] {
        if (started) // not the view's own first load, during start-up
            loop.viewLoaded();
    };
    QObject::connect(form.WB(), &PageView::documentShown, &app, onShown);

    if (form.Form_Load({ExecutableFile::path(), ExecutableFile::baseName(), {}}, splash, silent)
        != StartupOutcome::Running)
        return 1;
    started = true;
    std::printf("paused %.3f\n", splash.pausedNs / 1e6);
    if (form.WB()->isDocumentShown())
        onShown();
    return app.exec();
}
